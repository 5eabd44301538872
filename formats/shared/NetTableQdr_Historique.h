#pragma once
// The past-year tables: CLASSEHISTORIQUE, ELEVEHISTORIQUE and
// PROFESSEURHISTORIQUE keep the classes, students and teachers of past
// years that other rows still name. They live in the base file itself
// (no suffix of their own) and only in the bases of the timetabling
// product and of this product; their layouts hold strings and travel field
// by field.
//
// - A timetabling base before 17.0.0 carries CLASSEHISTORIQUE empty: its
//   layout has no reader of rows, and a stored row stops the reading of the
//   base with a file-reading error.
// - This product's bases before 12.0.0.0 kept past-year teachers and
//   classes as ordinary rows flagged as historical. While such a base is
//   read, TConvertisseurRessourceHistorique maps each old ident to the new
//   row's ident and tells whether that row is a past-year one;
//   TConvertisseurClasseHistorique also keeps the level an old class had.
//   The tables that refer to teachers or classes read them.
#include <map>

#include "formats/shared/NetTableQdr_Commun.h"
#include "formats/shared/NetXiQdrDisposition.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_ClasseHistorique.h"
#include "model/shared/TableQdr_EleveHistorique.h"
#include "model/shared/TableQdr_ProfesseurHistorique.h"

namespace formats::shared {

QUORVEL_TABLES_DU_MODELE(ClasseHistorique, EleveHistorique, ProfesseurHistorique)

namespace historique {
QUORVEL_CHAMPS_NET(Ident, Nom, Prenom, IdentNiveau, DateDeNaissance, IdentCivilite, NumeroNiveau, NumeroCivilite)
}  // namespace historique

// ---- CLASSEHISTORIQUE ----

// The level is required: 0, or a level not found, reads 0 with an error.
struct TypeNetClasseHistorique
    : TDispositionNetParChamps<
          12, historique::Ident<Cardinal>, historique::Nom<String>,
          historique::IdentNiveau<Cardinal, TReference<historique::NumeroNiveau<>, model::shared::TXiNiveau, true>>> {};
QUORVEL_NET_QDR_DISPOSITION_COURANTE(TNetClasseHistorique, TypeClasseHistorique, TypeNetClasseHistorique)

// The timetabling product's before 17.0.0: an ident and a name.
struct TypeNetClasseHistoriqueZKTAvant17_0_0 : TAvant<TypeNetClasseHistorique, 8, TRetire<historique::IdentNiveau<>>> {
};

// Accepts no row: reading any stored record raises a file-reading error,
// before a byte of it is read. A base that asks for raw records counts 8
// bytes a record, so that its header and an empty section still read.
class TNetClasseHistoriqueZKTAvant17_0_0 : public TNetXiQdr {
  QUORVEL_CLASSE(TNetClasseHistoriqueZKTAvant17_0_0, TNetXiQdr)

 public:
  using TypeArticle = TypeClasseHistorique;
  using TypeNetArticle = TypeNetClasseHistoriqueZKTAvant17_0_0;
  using TNetXiQdr::TNetXiQdr;
  static constexpr Integer kTailleBrute = 8;
  TRef<core::ISerialisateurParametre> CreerSerialisateur(const TypeInfosArticle& AInfos) override;
  Integer TailleArticleStocke() override { return kTailleBrute; }
  // Raises as soon as the section holds a record.
  void LireContenu(core::IFormatter* AFormatter, TRef<core::IErreur>& AErreur) override;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle_(core::TConteneurParametre*, void*, TypeNetCommande) override;
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle_(const void*, core::TConteneurParametre*, TypeNetCommande,
                                                       Cardinal) override {
    return ErreurEcritureFormatAncien();
  }
};

// ---- ELEVEHISTORIQUE ----

struct TypeNetEleveHistorique
    : TDispositionNetParChamps<20, historique::Ident<Cardinal>, historique::Nom<String>, historique::Prenom<String>,
                               historique::DateDeNaissance<core::TDateTime>> {};
QUORVEL_NET_QDR_DISPOSITION_COURANTE(TNetEleveHistorique, TypeEleveHistorique, TypeNetEleveHistorique)

// ---- PROFESSEURHISTORIQUE ----

// The civility is optional: 0 reads 0; one not found reads 0 with an error.
struct TypeNetProfesseurHistorique
    : TDispositionNetParChamps<16, historique::Ident<Cardinal>, historique::Nom<String>, historique::Prenom<String>,
                               historique::IdentCivilite<Cardinal, TReference<historique::NumeroCivilite<>,
                                                                              model::shared::TXiCivilite, false>>> {};
QUORVEL_NET_QDR_DISPOSITION_COURANTE(TNetProfesseurHistorique, TypeProfesseurHistorique, TypeNetProfesseurHistorique)

// Each table registered by its layout rules (CLASSEHISTORIQUE's: the
// timetabling product before 17.0.0).
QUORVEL_INSTANCIATEURS(ClasseHistorique, EleveHistorique, ProfesseurHistorique)

// ---- converters of this product's bases before 12.0.0.0 ----

struct TypeRessourceHistorique {
  Cardinal IdentRessource = 0;  // the new ident, 0 for none
  bool Historique = false;      // the new ident names a past-year row
};

// Old ident to new ident, with whether the new row is a past-year one.
// The ident alone is what an ITranslateurCardinal caller gets.
class TConvertisseurRessourceHistorique : public core::TTranslateurCardinal {
 public:
  // The name the teachers' table registers it under.
  static constexpr const char16_t* kNom = u"SeparationProfesseurHistoriqueVLQ";
  using core::TTranslateurCardinal::AjouterTranslation;
  using core::TTranslateurCardinal::ModifierTranslation;
  // An old ident already recorded raises EDoublonsNonAutorises.
  void AjouterTranslation(Cardinal AAncienneValeur, Cardinal ANouvelleValeur, bool AHistorique);
  // Records or replaces the mapping and its flag.
  void ModifierTranslation(Cardinal AAncienneValeur, Cardinal ANouvelleValeur, bool AHistorique);
  // The new ident (0 for 0 or an old ident never recorded) and its flag,
  // false whenever the new ident is 0. Never fails.
  TypeRessourceHistorique TranslaterRessource(Cardinal AAncienneValeur);

 private:
  std::map<Cardinal, bool> FDictionnaireHistorique;
};

struct TypeInfosResurrectionClasse {
  Cardinal NumeroNiveau = 0;  // the level the old class had
};

class TConvertisseurClasseHistorique : public TConvertisseurRessourceHistorique {
 public:
  // The name the product's classes table registers it under.
  static constexpr const char16_t* kNom = u"SeparationClasseHistoriqueVLQ";
  // An old class already recorded raises EDoublonsNonAutorises.
  void AjouterInfosResurrection(Cardinal AAncienneValeur, const TypeInfosResurrectionClasse& AInfos);
  // What was recorded, a level of 0 for a class never recorded.
  TypeInfosResurrectionClasse InfosResurrection(Cardinal AAncienneValeur) const;

 private:
  std::map<Cardinal, TypeInfosResurrectionClasse> FDictionnaireInfosResurrection;
};

}  // namespace formats::shared
