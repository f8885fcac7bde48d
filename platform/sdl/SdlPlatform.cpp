// The SDL2 platform (placeholder until it lands).
