#pragma once
// The document of the product layout, generated from the code that reads
// and writes it: each product table in its order with its stored name,
// class and record, field by field (name, type, declared width, reference
// target), then each product parameter block with its record. The
// simulated database server reads the same code.
//
// Revisions. The copy checked in beside the code (DispositionVlq.txt, which
// the build compiles in as it stands) is never rewritten: it
// holds every revision of the layout. A line ending in "[from N]" holds from
// revision N on, one ending in "[until N]" up to revision N-1 ("[from N
// until M]" both); a table's or a block's header line carries its whole
// paragraph; lines starting with "#+" describe the revisions and belong to
// none. A revision's document is the lines it holds, without their marks:
// revision 1's is the document of the first layout, byte for byte. A test
// compares the latest revision's document with the generated one; when
// they differ it gives the merged document, a new revision recording the
// fields added, removed and changed (FusionnerDispositionVlq).
//
// Each base records the revision it was written in (the digest of that
// revision's document, with its number from revision 2 on:
// MarqueRevisionVlq); an earlier one is converted on reading
// (NetTableVlq.h), a later or unknown one is refused.
#include <optional>
#include <string>
#include <vector>

#include "core/Types.h"

namespace formats::product {

struct TTableRegistreVlq;
struct TBlocRegistreVlq;

const std::vector<TTableRegistreVlq>& RegistreTablesVlq();
const std::vector<TBlocRegistreVlq>& RegistreBlocsParametresVlq();
// The document, lines ending with "\n": of the tables and blocks given, by
// default the product's.
core::String DocumentDispositionVlq(const std::vector<TTableRegistreVlq>& ATables = RegistreTablesVlq(),
                                    const std::vector<TBlocRegistreVlq>& ABlocs = RegistreBlocsParametresVlq());
// The SHA-256 of the document's UTF-8 bytes, 64 hexadecimal digits.
const core::String& EmpreinteDispositionVlq();
core::String EmpreinteDocument(const core::String& ADocument);

// One field line of a revision: "  Nom Type Width[ -> target]".
struct TChampDispositionVlq {
  core::String Nom;
  core::String Type;
  core::Integer Taille = 0;
  bool Reference = false;  // the line names a target: the stored value is a row's ident
  bool operator==(const TChampDispositionVlq&) const = default;
};

// A revisioned document, read once.
class TRevisionsDispositionVlq {
 public:
  // Raises std::invalid_argument on a malformed mark.
  explicit TRevisionsDispositionVlq(const core::String& ADocument);
  core::Integer Derniere() const { return FDerniere; }
  // ARevision's document (1 to Derniere()).
  core::String Document(core::Integer ARevision) const;
  const core::String& Empreinte(core::Integer ARevision) const;
  // The revision whose document has that digest, nullopt for none.
  std::optional<core::Integer> RevisionDEmpreinte(const core::String& AEmpreinte) const;
  // The fields of the table of that stored name ("FAMILLE"), or of the
  // block of that name ("block NOTATION"), at ARevision; nullopt when it
  // does not exist then.
  std::optional<std::vector<TChampDispositionVlq>> Champs(core::Integer ARevision, const core::String& ANom) const;
  // The names of the blocks ("block X") and stored tables of ARevision.
  std::vector<core::String> Noms(core::Integer ARevision) const;

  struct TLigne {
    core::String Texte;  // without its mark
    core::Integer De = 1;
    core::Integer Jusque = 0;  // 0: still held
    bool Note = false;         // "#+": in no revision
    bool Tenue(core::Integer ARevision) const {
      return !Note && De <= ARevision && (Jusque == 0 || ARevision < Jusque);
    }
  };
  // Paragraphs: lines between blank lines, the first one being the header.
  struct TParagraphe {
    std::vector<TLigne> Lignes;
    bool Tenu(core::Integer ARevision) const;
  };
  const std::vector<TParagraphe>& Paragraphes() const { return FParagraphes; }

 private:
  std::vector<TParagraphe> FParagraphes;
  core::Integer FDerniere = 1;
  std::vector<core::String> FEmpreintes;  // by revision - 1
};

// The revisions of the product layout: the checked-in document compiled in.
const TRevisionsDispositionVlq& RevisionsDispositionVlq();
// The checked-in document as compiled in.
core::String DocumentDispositionVlqDepose();
// ADocument with a new revision appended that brings its latest revision's
// document to ACourant (a generated document, without marks): lines gone
// get "[until N]", lines new "[from N]" (a changed line is both); ADocument
// itself when nothing changed.
core::String FusionnerDispositionVlq(const core::String& ADocument, const core::String& ACourant);

// Whether the table stored as ANom was still a placeholder at revision
// ARevision: declared with a few plain fields, no service writing it, so a
// base of that revision holds nothing in it worth converting (its plain
// numbers are references now, its new keys would clash). The rows of such
// a table are left out when a base of that revision is read. A table
// finished in a later revision gets that revision - 1 here.
bool TablePlaceholderALaRevision(const core::String& ANom, core::Integer ARevision);

// A revision's number as its marks write it, in the document as in a base:
// one to six decimal digits; nullopt for any other text.
std::optional<core::Integer> NumeroRevisionEcrit(core::StringView ATexte);

}  // namespace formats::product
