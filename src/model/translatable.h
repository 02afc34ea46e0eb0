// Marks a text that the editor shows in the user's language. Here the text
// stays itself (Japanese, UTF-8); scripts/translations collects it, under its
// context, into the translations, and the windows translate it in that context.
#pragma once

#define PICORAN_TRANSLATABLE(context, text) text
