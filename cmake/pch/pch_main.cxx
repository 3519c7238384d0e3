// SPDX-License-Identifier: Apache-2.0
// The target only carries the test headers' precompiled form for every suite to reuse.
int main() { return 0; }
