#!/bin/sh
# The hjson parser that ENiGMA½ reads its configuration and menus with, for the test that
# parses the docs' hjson blocks: the npm registry's package, fetched with npm, pinned by its
# version and the registry's sha512 integrity, unpacked once into CACHE_DIR and kept there
# between runs. A test-only dependency: nothing that ships uses it.
# Prints the path of the package's folder (node's require() takes it).
# Usage: fetch_hjson.sh CACHE_DIR
set -eu
cache=$1
version=3.2.2
integrity=sha512-MkUeB0cTIlppeSsndgESkfFD21T2nXPRaBStLtf3cAYA2bVEFdXlodZB0TukwZiobPD1Ksax5DK4RTZeaXCI3Q==
parser=$cache/hjson-$version

# npm's own cache stays in the scratch folder, so that nothing is left outside CACHE_DIR.
"${0%/*}/../support/fetch_pinned_package.sh" "$parser" "$integrity" \
    npm pack --silent --cache npm-cache "hjson@$version"
echo "$parser"
