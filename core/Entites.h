#pragma once
// Character entities of SGML, XML and HTML: the tables from character code to
// entity name ("&amp;" with its "&" and ";"), the conversions between named
// entities, numeric references and plain characters, the escaping of the XML
// reserved characters and the normalisation of line breaks.
//
// Numeric references are "&#" and a decimal number ("&#233;") or "x" and a
// hexadecimal one ("&#xE9;"), from 0 to 65535. Malformed input raises
// EConvertError; the conversion stops at the first error.
#include "core/Association.h"
#include "core/Types.h"

namespace core {

// quot, amp, lt, gt. The inverse lookup (name to code) is on.
class TEntitesSgml : public TAssociationCardinalString {
 public:
  TEntitesSgml();

  // The character's entity name, or "&#<code>;" when the table has none.
  String EntiteDuCaractere(char16_t ACaractere) const;
  // Named entities become numeric references; numeric ones are checked and kept.
  String RemplacerNomsEntitesParCodes(StringView AChaine) const;
  // Numeric references whose code has a name become that name.
  String RemplacerCodesEntitesParNoms(StringView AChaine) const;
  // The code of an entity name, or false.
  bool CodeDeLEntite(const String& ANom, Cardinal& ACode) const;
};

// SGML plus "&apos;".
class TEntitesXml : public TEntitesSgml {
 public:
  TEntitesXml();
};

// The 252 character entity references of HTML 4.01 (no "&apos;").
class TEntitesHtml : public TEntitesSgml {
 public:
  TEntitesHtml();
};

// Owner of the process-wide HTML table, freed at program end.
class TEntitesHtmlParDefaut : public TClasseFinalisable {
 public:
  static const TEntitesHtml& EntitesHtmlParDefaut();
  static void Finaliser();
};
inline const TEntitesHtml& EntitesHtmlParDefaut() { return TEntitesHtmlParDefaut::EntitesHtmlParDefaut(); }

// Every entity decoded; with AGarderAscii the references to codes below 128
// stay, by name where the table has one ("&lt;", "&amp;").
String DecoderEntites(StringView AChaine, const TEntitesSgml& AEntites, bool AGarderAscii);
// "&" first, then "<" and ">"; the double quote too when AAvecGuillemets.
String EchapperTexteXml(StringView AChaine, bool AAvecGuillemets);
// Mode 0: every line break (CR LF, CR, LF) becomes CR LF; 1: LF; 2: CR.
String NormaliserFinsDeLigne(StringView AChaine, Integer AMode);

}  // namespace core
