// SPDX-License-Identifier: GPL-3.0-or-later
// The precompiled headers of the window tests are built with this target.
