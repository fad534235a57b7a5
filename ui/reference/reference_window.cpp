// The reference window: filled in by its owner.
