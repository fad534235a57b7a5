// The print window: filled in by its owner.
