#pragma once
// How the generated class parts and groups of a base are named, and a
// teacher's default working-time share. Handed to the teacher table.
//
// Setters follow the parameter-set rule (equal value: nothing; else backup,
// store, then the modification command unless local); texts are compared
// exactly, letter case included, and reals exactly. No setter notifies. The
// default names come from the translation dictionary.
#include <array>

#include "core/DescriptionTypesMacros.h"
#include "core/Duree.h"
#include "objectdb/ParametresBase.h"

namespace model::params {

using core::Cardinal;
using core::Integer;
using core::String;

struct TypeNommagePartie {
  bool FPrefixerAvecClasse = true;
  bool FPrefixerAvecMatiere = true;
  String FPrefixeStd;
  String FPrefixeDedoublement;
  String FNomPartieFille;
  String FNomPartieGarcon;
  String FNomPartie1Tiers;
  String FNomPartie2Tiers;
  String FPartitionDedoublement;
  String FPartitionUnTiersDeuxTiers;
  String FPartitionGarconsFilles;
  String FPartitionArbitraire;
  bool FPrefixerPartiesDblAvecClasse = true;
  String FSuffixePartiesDbl;
  friend bool operator==(const TypeNommagePartie&, const TypeNommagePartie&) = default;
};

enum class TEnumOptionsNomGroupe : core::Byte {
  eongVide,
  eongNiveau,
  eongClasse,
  eongCodeMatiere,
  eongSuff,
  eongNumABC,
  eongNum123
};
QUORVEL_DECRIRE_ENUM(TEnumOptionsNomGroupe, eongVide, eongNiveau, eongClasse, eongCodeMatiere, eongSuff, eongNumABC,
                     eongNum123)
inline constexpr int kDerniereOptionNomGroupe = static_cast<int>(TEnumOptionsNomGroupe::eongNum123);

// The pattern travels as one unsigned, the first value in the low byte.
using TypePatternNomGroupe = std::array<TEnumOptionsNomGroupe, 4>;

struct TypeNommageGroupe {
  TypePatternNomGroupe PatternNom{};
  String SuffixeNom;
  friend bool operator==(const TypeNommageGroupe&, const TypeNommageGroupe&) = default;
};

class TParametresRessources : public objectdb::TParametresBase {
 public:
  // Index 0 is not used.
  enum : Integer { cNommagePartiesGenerees = 1, cNommageGroupesGeneres = 2, cQuotiteProfesseurParDefaut = 3 };

  String NomClasse() const override { return u"TParametresRessources"; }
  void Initialiser() override;
  void TraiterCommandeModification(Integer AIdentifiantMethode, core::TDictionnaireParametres& AParametres) override;

  void SetNommagePartiesGenerees(const TypeNommagePartie& ANommageparties);
  void SetNommageGroupesGeneres(const TypeNommageGroupe& ANommageGroupes);
  void SetValeurQuotiteProfesseurParDefaut(const core::TypeDuree& AValeurQuotiteProfDefaut);

  const TypeNommagePartie& NommagePartiesGenerees() const { return FNommagePartiesGenerees; }
  const TypeNommageGroupe& NommageGroupesGeneres() const { return FNommageGroupesGeneres; }
  const core::TypeDuree& QuotiteProfesseurParDefaut() const { return FQuotiteProfesseurParDefaut; }

  static Cardinal PatternEnCardinal(const TypePatternNomGroupe& APattern);
  // False, and nothing written, when a byte is no naming option.
  static bool PatternDeCardinal(Cardinal AValeur, TypePatternNomGroupe& APattern);

 private:
  TypeNommagePartie FNommagePartiesGenerees;
  TypeNommageGroupe FNommageGroupesGeneres;
  core::TypeDuree FQuotiteProfesseurParDefaut{};
};

}  // namespace model::params
