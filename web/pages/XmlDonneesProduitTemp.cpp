#include "web/pages/XmlDonneesProduitTemp.h"

#include <array>

#include "web/pages/ContexteAppel.h"
#include "web/pages/LiaisonsXml.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_JourFerie.h"
#include "model/assessment/TableVlq_SousMatiere.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_AbsenceRessource.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "model/schoollife/TableVlq_CategorieCahierDeTexte.h"
#include "model/schoollife/TableVlq_ModeleTravailAFaire.h"
#include "model/schoollife/TableVlq_Nature.h"
#include "model/schoollife/TableVlq_TravailAFaire.h"
#include "model/shared/TableQdr_SurMatiere.h"
#include "model/shared/TableQdr_Zone.h"

namespace web::pages {

using web::protocol::kLibelleCourant;
using web::protocol::kPositionTable;

namespace {

// A table of the served base (BaseServie: the protocol layer calls a
// binding back with no call context), reached through its accessor; the
// label of a row is one of its fields, or none.
class TLiaisonTempBase : public web::protocol::TLiaisonXml {
 public:
  // The table's current row.
  virtual Cardinal Courant() const = 0;
};

template <class X>
class TLiaisonTemp : public TLiaisonTempBase {
 public:
  using Ligne = std::remove_cvref_t<decltype(std::declval<X&>().ArticleCourant)>;
  using Champ = String (*)(const Ligne&);
  explicit TLiaisonTemp(X* (*ATable)(model::queries::TBaseXiVlq&), Champ ALibelle = nullptr)
      : FTable(ATable), FLibelle(ALibelle) {}

  X* Xi() const { return FTable(BaseServie()); }
  Cardinal Courant() const override { return Xi()->NumArticleCourant; }
  // The record read in place: the table's current row is neither moved
  // nor copied.
  Cardinal NumeroEnIdent(Cardinal ANumero) const override {
    const Ligne* r = Xi()->Lire(ANumero);
    return r ? r->Ident : 0;
  }
  Cardinal IdentEnNumero(Cardinal AIdent) const override { return AIdent == 0 ? 0 : Xi()->IdentEnNumero(AIdent); }
  String GetLibelleTable(Cardinal ANumero) const override {
    const Ligne* r = FLibelle ? Xi()->Lire(ANumero) : nullptr;
    return r ? FLibelle(*r) : String();
  }

 private:
  X* (*FTable)(model::queries::TBaseXiVlq&);
  Champ FLibelle;
};

#define TABLE(A) [](model::queries::TBaseXiVlq& b) { return b.Xi##A(); }
#define CHAMP(F) [](const auto& r) { return String(r.F); }

namespace as = model::assessment;
namespace sh = model::shared;
namespace sl = model::schoollife;

const TLiaisonTemp<as::TXiCours> kCours(TABLE(Cours));
const TLiaisonTemp<sh::TXiZone> kZone(TABLE(Zone), CHAMP(Libelle));
const TLiaisonTemp<sl::TXiNature> kNature(TABLE(Nature), CHAMP(Libelle));
const TLiaisonTemp<as::TXiJourFerie> kJourFerie(TABLE(JourFerie), CHAMP(Libelle));
const TLiaisonTemp<sl::TXiCahierDeTexte> kCahierDeTextes(TABLE(CahierDeTexte), CHAMP(Titre));
const TLiaisonTemp<sl::TXiTravailAFaire> kTravailAFaire(TABLE(TravailAFaire), CHAMP(Libelle));
const TLiaisonTemp<sl::TXiModeleTravailAFaire> kModeleTravailAFaire(TABLE(ModeleTravailAFaire), CHAMP(Libelle));
const TLiaisonTemp<sl::TXiCategorieCahierDeTexte> kCategorieCahierDeTextes(TABLE(CategorieCahierDeTexte),
                                                                           CHAMP(Libelle));
const TLiaisonTemp<sl::TXiAbsenceRessource> kAbsenceProfesseur(TABLE(AbsenceRessource));
const TLiaisonTemp<as::TXiDevoir> kDevoir(TABLE(Devoir));
const TLiaisonTemp<sh::TXiSurMatiere> kSurMatiere(TABLE(SurMatiere), CHAMP(Libelle));
const TLiaisonTemp<as::TXiEleve> kEleve(TABLE(Eleve));

// The sub-subject's label and rank are its binding's; its Ident is read as the others'.
class TLiaisonSousMatiere : public TLiaisonTemp<as::TXiSousMatiere> {
 public:
  TLiaisonSousMatiere() : TLiaisonTemp(TABLE(SousMatiere)) {}
  String GetLibelleTable(Cardinal ANumero) const override {
    return LiaisonXml(TypeLiaisonXml::SousMatiere).GetLibelleTable(ANumero);
  }
  Integer GetPositionTable(Cardinal ANumero) const override {
    return LiaisonXml(TypeLiaisonXml::SousMatiere).GetPositionTable(ANumero);
  }
};
const TLiaisonSousMatiere kSousMatiere;

#undef TABLE
#undef CHAMP

struct TTableTemp {
  const char16_t* NomParDefaut;
  const TLiaisonTempBase* Liaison;
};
#define TEMP(N, L) {N, &L}

// In the order of TypeTableTemp.
const std::array<TTableTemp, 13> kTables = {{
    TEMP(u"Cours", kCours), TEMP(u"SousMatiere", kSousMatiere), TEMP(u"Zone", kZone), TEMP(u"Nature", kNature),
    TEMP(u"JourFerie", kJourFerie), TEMP(u"CahierDeTextes", kCahierDeTextes),
    TEMP(u"TravailAFaire", kTravailAFaire), TEMP(u"Categorie", kCategorieCahierDeTextes),
    TEMP(u"Modele", kModeleTravailAFaire), TEMP(u"Absence", kAbsenceProfesseur), TEMP(u"Devoir", kDevoir),
    TEMP(u"SurMatiere", kSurMatiere), TEMP(u"Eleve", kEleve),
}};
#undef TEMP

const TTableTemp& TableTemp(TypeTableTemp ATable) { return kTables.at(static_cast<size_t>(ATable)); }

StringView Nom(TypeTableTemp ATable, StringView ANom) {
  return ANom == kNomParDefaut ? StringView(TableTemp(ATable).NomParDefaut) : ANom;
}

Integer Numero(TypeTableTemp ATable, Integer ANumero) {
  return ANumero == kNumeroCourant ? static_cast<Integer>(TableTemp(ATable).Liaison->Courant()) : ANumero;
}

}  // namespace

const web::protocol::TLiaisonXml& LiaisonXmlTemp(TypeTableTemp ATable) { return *TableTemp(ATable).Liaison; }
const char16_t* NomParDefautTemp(TypeTableTemp ATable) { return TableTemp(ATable).NomParDefaut; }

TNoeudXml TXmlDonneesProduitTemp::Creer(TypeTableTemp ATable, TNoeudXml APere, StringView ANom, Integer AGenre,
                                        Integer ANumero, StringView ALibelle, Integer APosition) {
  const web::protocol::TLiaisonXml& liaison = LiaisonXmlTemp(ATable);
  const Integer numero = Numero(ATable, ANumero);
  const Cardinal article = numero < 0 ? 0 : static_cast<Cardinal>(numero);
  const String libelle = ALibelle == kLibelleCourant ? liaison.GetLibelleTable(article) : String(ALibelle);
  const core::Int64 ident = numero < 0 ? core::Int64{-1} : core::Int64{liaison.NumeroEnIdent(article)};
  const Integer position =
      ATable == TypeTableTemp::SousMatiere && APosition == kPositionTable ? liaison.GetPositionTable(article)
                                                                          : APosition;
  return CreerCategorie(APere, Nom(ATable, ANom), AGenre, ident, libelle, position, true);
}

#define CREATEUR(F, T)                                                                                        \
  TNoeudXml TXmlDonneesProduitTemp::F(TNoeudXml APere, StringView ANom, Integer AGenre, Integer ANumero,       \
                                      StringView ALibelle, Integer APosition) {                                \
    return Creer(TypeTableTemp::T, APere, ANom, AGenre, ANumero, ALibelle, APosition);                        \
  }
CREATEUR(CreerCours, Cours)
CREATEUR(CreerSousMatiere, SousMatiere)
CREATEUR(CreerZone, Zone)
CREATEUR(CreerNature, Nature)
CREATEUR(CreerJourFerie, JourFerie)
CREATEUR(CreerCahierDeTextes, CahierDeTextes)
CREATEUR(CreerTravailAFaire, TravailAFaire)
CREATEUR(CreerCategorieCahierDeTextes, CategorieCahierDeTextes)
CREATEUR(CreerModeleTravailAFaire, ModeleTravailAFaire)
CREATEUR(CreerAbsenceProfesseur, AbsenceProfesseur)
CREATEUR(CreerDevoir, Devoir)
CREATEUR(CreerSurMatiere, SurMatiere)
#undef CREATEUR

bool TXmlDonneesProduitTemp::GetNumeroTemp(TypeTableTemp ATable, Cardinal& ANumero, TNoeudXml ANoeud,
                                           StringView ANom) {
  return GetNumeroNoeud(LiaisonXmlTemp(ATable), ANumero, ANoeud, Nom(ATable, ANom));
}

bool TXmlDonneesProduitTemp::GetNumeroCours(Cardinal& ANumero, TNoeudXml ANoeud, StringView ANom) {
  const bool echec = GetNumeroTemp(TypeTableTemp::Cours, ANumero, ANoeud, ANom);
  // The caller reads the lesson found from the cursor.
  BaseServie().XiCours()->AccederParNumero(ANumero);
  return echec;
}

#define LECTEUR(F, T) \
  bool TXmlDonneesProduitTemp::F(Cardinal& ANumero, TNoeudXml ANoeud, StringView ANom) { \
    return GetNumeroTemp(TypeTableTemp::T, ANumero, ANoeud, ANom);                      \
  }
LECTEUR(GetNumeroDevoir, Devoir)
LECTEUR(GetNumeroSousMatiere, SousMatiere)
LECTEUR(GetNumeroZone, Zone)
LECTEUR(GetNumeroNature, Nature)
LECTEUR(GetNumeroJourFerie, JourFerie)
LECTEUR(GetNumeroCahierDeTextes, CahierDeTextes)
LECTEUR(GetNumeroEleve, Eleve)
LECTEUR(GetNumeroTravailAFaire, TravailAFaire)
LECTEUR(GetNumeroCategorieCahierDeTexte, CategorieCahierDeTextes)
LECTEUR(GetNumeroModeleTravailAFaire, ModeleTravailAFaire)
LECTEUR(GetNumeroAbsenceProfesseur, AbsenceProfesseur)
#undef LECTEUR

TNoeudXml TXmlDonneesProduitTemp::GetDevoirParNumero(TNoeudXml ANoeud, StringView ANom, Integer ANumero) {
  const Integer numero = Numero(TypeTableTemp::Devoir, ANumero);
  if (numero < 0) return {};
  const Cardinal ident = LiaisonXmlTemp(TypeTableTemp::Devoir).NumeroEnIdent(static_cast<Cardinal>(numero));
  return ident == 0 ? TNoeudXml() : GetCategorieParNumero(ANoeud, Nom(TypeTableTemp::Devoir, ANom), ident);
}

namespace {

bool AjouterNumeroTemp(TypeTableTemp ATable, TNoeudXml ANoeud, Integer ANumero) {
  const Integer numero = Numero(ATable, ANumero);
  return web::protocol::TXmlDonneesProduit::AjouterNumeroNoeud(LiaisonXmlTemp(ATable), ANoeud,
                                                           numero < 0 ? 0 : static_cast<Cardinal>(numero));
}

}  // namespace

bool TXmlDonneesProduitTemp::AjouterNumeroCategorieCahierDeTexte(TNoeudXml ANoeud, Integer ANumero) {
  return AjouterNumeroTemp(TypeTableTemp::CategorieCahierDeTextes, ANoeud, ANumero);
}

bool TXmlDonneesProduitTemp::AjouterNumeroModeleTravailAFaire(TNoeudXml ANoeud, Integer ANumero) {
  return AjouterNumeroTemp(TypeTableTemp::ModeleTravailAFaire, ANoeud, ANumero);
}

}  // namespace web::pages
