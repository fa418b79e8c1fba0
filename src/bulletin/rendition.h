#pragma once
#include <cstdint>

#include "bulletin/compiled_rendition.h"

// The two renditions, compiled from the picture and the fixed texts.
extern const RenditionView kAnsiRendition;
extern const RenditionView kPlainRendition;

// Writes the kAnsiStatementCount statements of the ANSI rendition into the created, empty file.
void WriteAnsiRendition(const FileObject& file, const BulletinContent& content);
// Writes the kPlainStatementCount statements of the plain rendition into the created, empty
// file.
void WritePlainRendition(const FileObject& file, const BulletinContent& content);
