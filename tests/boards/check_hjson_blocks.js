// Parses every hjson block of the given Markdown pages (folders: every .md in them) with the
// parser ENiGMA½ reads its files with, as the block sits in its file: the file's own braces
// around it. A bulletin menu must name its art with the extension and clear the screen, and a
// menu reached as another's `next` must go on to a `next` of its own: without one the board
// goes back to the menu that led there, which leads there again.
// Usage: node check_hjson_blocks.js HJSON_PACKAGE_DIR PAGE_OR_FOLDER...
'use strict';
const fs = require('fs');
const path = require('path');
const Hjson = require(path.resolve(process.argv[2]));

function pages(where) {
    if (!fs.statSync(where).isDirectory()) return [where];
    return fs.readdirSync(where).sort().flatMap((name) => {
        const inside = path.join(where, name);
        if (fs.statSync(inside).isDirectory()) return pages(inside);
        return name.endsWith('.md') ? [inside] : [];
    });
}

// Each ```hjson block with its first line's number, unindented as far as its fence is.
function blocks(text) {
    const found = [];
    let block = null;
    text.split('\n').forEach((line, index) => {
        const fence = line.match(/^( *)```(\w*)/);
        if (block) {
            if (fence) {
                found.push(block);
                block = null;
            } else {
                block.lines.push(line.slice(block.indent));
            }
        } else if (fence && fence[2] === 'hjson') {
            block = { line: index + 2, indent: fence[1].length, lines: [] };
        }
    });
    return found;
}

const faults = [];
let parsed = 0;
let menusSeen = 0;
for (const page of process.argv.slice(3).flatMap(pages)) {
    const menus = new Map();
    for (const block of blocks(fs.readFileSync(page, 'utf8'))) {
        const where = `${page}:${block.line}`;
        let value;
        try {
            value = Hjson.parse(`{\n${block.lines.join('\n')}\n}`);
        } catch (error) {
            faults.push(`${where}: does not parse: ${error.message.split('\n')[0]}`);
            continue;
        }
        ++parsed;
        for (const [name, menu] of Object.entries(value.menus || {})) {
            menus.set(name, (menus.get(name) || []).concat([{ where, menu }]));
        }
    }
    for (const [name, definitions] of menus) {
        for (const { where, menu } of definitions) {
            ++menusSeen;
            if ('art' in menu && !/^[A-Z0-9_]{1,8}\.ANS$/.test(menu.art)) {
                faults.push(`${where}: menu ${name}: art ${JSON.stringify(menu.art)} is not NAME.ANS`);
            }
            if ('art' in menu && !(menu.config && menu.config.cls === true)) {
                faults.push(`${where}: menu ${name}: shows the bulletin without cls: true`);
            }
            if (!('next' in menu) || !menus.has(menu.next)) continue;
            for (const reached of menus.get(menu.next)) {
                if (!('next' in reached.menu)) {
                    faults.push(`${reached.where}: menu ${menu.next} is the next of ${name} ` +
                                'but has no next of its own');
                } else if (reached.menu.next === name) {
                    faults.push(`${reached.where}: menu ${menu.next} leads back to ${name}`);
                }
            }
        }
    }
}
if (parsed + faults.length === 0) faults.push('no hjson block found');
for (const fault of faults) console.log(fault);
if (faults.length) process.exit(1);
console.log(`${parsed} hjson blocks parse, ${menusSeen} menus checked`);
