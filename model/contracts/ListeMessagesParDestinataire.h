#pragma once
// TListeMessagesParDestinataire: the messages kept for one recipient, in the
// order added; each is a result object and travels as a serialized
// interface (class name and content).
//
// Serialised form, after the object's own header: the count (Integer), then
// each result (a nil one keeps its place). An object read back that is not a
// result is refused (EInterfaceNonSupportee).
//
// The text form (SerialiserVersXML): the same values, each written by
// TFormateurTexteMessages as its text followed by "|", after the header
// U+FEFF; e.g. "\uFEFFfalse|1|TMessageEchecArchivage|false|0|Base1|".
#include <vector>

#include "core/FormateurTexte.h"
#include "core/ObjetSerialisable.h"
#include "core/Resultat.h"

namespace model::contracts {

class TListeMessagesParDestinataire : public core::TObjetSerialisable {
  QUORVEL_CLASSE(TListeMessagesParDestinataire, core::TObjetSerialisable)

 public:
  explicit TListeMessagesParDestinataire(bool ADetacher = false);

  // The index of the new element.
  core::Integer AjouterElement(const core::TRef<core::IResultat>& AElement);
  const std::vector<core::TRef<core::IResultat>>& GetListe() const { return FListe; }
  core::Integer NombreElements() const { return static_cast<core::Integer>(FListe.size()); }
  // A new list holding the same results (shared, not copied).
  core::TPossede<TListeMessagesParDestinataire> Dupliquer() const;

  void SerialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  // A failed read raises and keeps the results read before it.
  void DeserialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;

  // The list in its text form, the header included, and back: a text that
  // stops short raises EReadError ("Erreur de lecture du flux").
  core::String SerialiserVersXML();
  void DeserialiserDepuisXML(const core::String& AXMLString);

  // Declares the list and the three message classes in the serialization
  // registry, so that a list read back rebuilds them; run at start-up.
  static void DeclarerMessagesReconnus();

 private:
  std::vector<core::TRef<core::IResultat>> FListe;
};

// A text form of any serializable object: every value is written as its
// text followed by "|" (in UTF-8, the header U+FEFF first when the stream is
// at its start) and read back up to the next "|". There are no blocks. The
// stream is not owned.
class TFormateurTexteMessages : public core::TCustomFormateurTexte {
  QUORVEL_CLASSE(TFormateurTexteMessages, core::TCustomFormateurTexte)

 public:
  explicit TFormateurTexteMessages(core::TStream* AStream, bool AAvecExceptions = true);

  core::Integer WriteText(const core::String& ATexte) override;
  // At the stream's start, takes in the whole stream (a byte-order mark is
  // skipped). No "|" left: EReadError with exceptions on, else -1.
  core::Integer ReadText(core::String& ATexte) override;

  core::Integer WriteStartingBlock(const core::String&) override { return 0; }
  core::Integer ReadStartingBlock(const core::String&) override { return 0; }
  core::Integer WriteEndingBlock() override { return 0; }
  core::Integer ReadEndingBlock() override { return 0; }

 private:
  core::String FTexte;
  size_t FPositionLecture = 0;
};

}  // namespace model::contracts
