// The results text file: filled in by its owner.
