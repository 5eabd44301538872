#pragma once
// The identity card of a product base: a short XML text summing the base up
// in counts and its construction date, stored as a string in the property
// parameters before each save (the client-server base stamps it).
//
// TVlqCarteIdentite holds the seventeen values and reads a card back;
// TVlqCarteIdentiteBase computes them from an in-memory product base and
// writes them. The values are elements, in this order:
//   NBDEVOIRS, NBABSENCES, NBNOTES, NBAPPREC, NBPROF, NBCLASSE, NBELEVE,
//   NBDOCJOINT, NBMATIERE, NBGROUPE, NBANCIENELEVE, NBSANCTION, NBRETARD,
//   NBSUIVI, NBPUNITION, NBCAHIERTEXTE, DATECONSTRUCTION
// under the root CARTEIDENTITE, written by the XML text formatter (UTF-8
// byte-order mark, declaration, counts in decimal, the date as
// yyyy-mm-ddThh:nn:ss).
//
// Teachers, classes, subjects and groups are counted without their built-in
// row; an empty table counts 0 (never minus one).
//
// Reading never raises: a text that is not XML, or whose root is another
// element, changes nothing; a missing count reads 0; a count whose text is
// not an integer stops the reading there (the counts before it are set, it
// and the later ones keep their values). The date is never read: it becomes
// 0. The parser reads no document type and expands no entity.
#include <array>

#include "core/ObjetSerialisable.h"

namespace model::queries {
class TBaseXiVlq;
}

namespace formats::product {

using core::Cardinal;
using core::String;

class TVlqCarteIdentite : public core::TObjetSerialisable, public virtual core::ISerialisableElements {
  QUORVEL_CLASSE(TVlqCarteIdentite, core::TObjetSerialisable)

 public:
  static constexpr size_t kNombreComptes = 16;
  // The count elements, in the card's order.
  static const std::array<const char16_t*, kNombreComptes>& NomsComptes();
  static constexpr char16_t kRacine[] = u"CARTEIDENTITE";
  static constexpr char16_t kDateConstruction[] = u"DATECONSTRUCTION";

  explicit TVlqCarteIdentite(bool ADetacher = false) : core::TObjetSerialisable(ADetacher) {}

  void ChargerLaCarteIdentite(const String& AXmlString);

  void SerialiserElements(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserElements(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;

  // By index in the card's order.
  Cardinal Compte(size_t AIndice) const { return FComptes[AIndice]; }
  void SetCompte(size_t AIndice, Cardinal AValeur) { FComptes[AIndice] = AValeur; }
  core::TDateTime DateConstruction() const { return FDateConstruction; }
  void SetDateConstruction(core::TDateTime AValeur) { FDateConstruction = AValeur; }

  Cardinal NbDevoirs() const { return FComptes[0]; }
  Cardinal NbAbsences() const { return FComptes[1]; }
  Cardinal NbProfesseurs() const { return FComptes[4]; }
  Cardinal NbClasses() const { return FComptes[5]; }
  Cardinal NbEleves() const { return FComptes[6]; }
  Cardinal NbMatieres() const { return FComptes[8]; }
  Cardinal NbGroupes() const { return FComptes[9]; }
  Cardinal NbAnciensEleves() const { return FComptes[10]; }
  Cardinal NbSuivis() const { return FComptes[13]; }
  Cardinal NbPunitions() const { return FComptes[14]; }
  Cardinal NbCahiersTextes() const { return FComptes[15]; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

  std::array<Cardinal, kNombreComptes> FComptes{};
  core::TDateTime FDateConstruction = 0;
};

class TVlqCarteIdentiteBase : public TVlqCarteIdentite {
  QUORVEL_CLASSE(TVlqCarteIdentiteBase, TVlqCarteIdentite)

 public:
  using TVlqCarteIdentite::TVlqCarteIdentite;

  // The values of ABaseXiVlq.
  void Calculer(model::queries::TBaseXiVlq& ABaseXiVlq);
  // Computes the values, then gives the card's text (the byte-order mark
  // kept as its character).
  String EcrireXML(model::queries::TBaseXiVlq& ABaseXiVlq);
};

}  // namespace formats::product
