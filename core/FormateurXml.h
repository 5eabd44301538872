#pragma once
// TFormateurXml: a text formatter that writes values inside XML elements, one
// element per named block, and reads such a document back element by
// element (the XML identity card of a base, for instance).
//
// Writing: the file starts with the UTF-8 byte-order mark and
// <?xml version="1.0" encoding="UTF-8"?>; WriteStartingBlock("A") writes
// "<A>", WriteEndingBlock the matching "</A>"; strings are escaped ("&", "<",
// ">"; quotes left as they are), other values are written as text.
//
// Reading: on the first read the whole stream is parsed (no document type
// declaration is read and no entity beyond the predefined ones expanded) and
// every element and text node is listed in document order. A block read must
// find the element of that name next; a value read takes the next node when
// it is a text node, else gives the empty text and moves nothing (an empty
// string writes no text node). The end of a block consumes nothing.
//
// Faults raise EFormateurXml: unbalanced closing, unexpected node, malformed
// document.
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/FormateurTexte.h"
#include "platform/Xml.h"

namespace core {

class EFormateurXml : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TFormateurXml : public TCustomFormateurTexte {
  QUORVEL_CLASSE(TFormateurXml, TCustomFormateurTexte)

 public:
  // The stream is taken over when AOwnedStream; without one the formatter
  // writes into a memory stream of its own.
  TFormateurXml(bool AAvecExceptions, TStream* AStream, bool AOwnedStream);

  Integer WriteString(const String& AValeur) override;
  Integer ReadString(String& AValeur) override;
  Integer ReadText(String& ATexte) override;

  Integer WriteStartingBlock(const String& ANom) override;
  Integer ReadStartingBlock(const String& ANom) override;
  Integer WriteEndingBlock() override;
  Integer ReadEndingBlock() override { return 0; }

  Integer BalisesOuvertes() const { return static_cast<Integer>(FBalisesAFermer.size()); }

 private:
  // Parses the stream when it is still at its start.
  void AnalyserSiNecessaire();

  std::vector<String> FBalisesAFermer;  // innermost last
  Integer FIndiceNoeud = 0;
  std::vector<platform::NoeudXml> FListeNoeud;
  std::unique_ptr<platform::DocumentXml> FDocument;  // owns the nodes listed
};

}  // namespace core
