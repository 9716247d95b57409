// Owns the compiled standard headers that every library of the tree reuses; it holds no code.
