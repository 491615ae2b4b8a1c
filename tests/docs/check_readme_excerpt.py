#!/usr/bin/env python3
"""Checks that the README's code excerpt still stands in the file it names.

The block after a line `<!-- excerpt: PATH -->` must consist of lines of PATH,
in the same order; a line `// ...` marks an omission.
"""
import re
import sys
from pathlib import Path


def main(root: Path) -> int:
    readme = (root / "README.md").read_text(encoding="utf-8").splitlines()
    failures = 0
    for i, line in enumerate(readme):
        match = re.fullmatch(r"<!-- excerpt: (\S+) -->", line.strip())
        if not match:
            continue
        source = (root / match.group(1)).read_text(encoding="utf-8").splitlines()
        block = []
        for text in readme[i + 2:]:
            if text.startswith("```"):
                break
            block.append(text)
        position = 0
        for text in block:
            if text.strip() == "// ...":
                continue
            try:
                position = source.index(text, position) + 1
            except ValueError:
                print(f"README.md: excerpt line not found in {match.group(1)} (in order): {text!r}")
                failures += 1
                break
    if failures == 0:
        print("README excerpts match their sources")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])))
