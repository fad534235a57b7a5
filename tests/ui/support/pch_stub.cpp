// The precompiled headers of the window tests are built with this target.
