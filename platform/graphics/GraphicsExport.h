#pragma once

// The drawing layer is one shared library for the program and the plug-in, which is built with hidden
// symbols; its public classes and functions must stay visible to both.
#define VANTREL_GRAPHICS_EXPORT __attribute__((visibility("default")))
