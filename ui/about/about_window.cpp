// The About window: filled in by its owner.
