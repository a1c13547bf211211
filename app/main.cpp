// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

int main(int argc, char* argv[]) {
    // The program has no command line: every argument is ignored.
    char name[] = "vedoznay";
    return runProgram(argc > 0 && argv[0] != nullptr ? argv[0] : name);
}
