#include "donneesweb/VlqHttpDonneesListe.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "business/assessment/ContextePeriodeNotation.h"
#include "business/assessment/VlqCours.h"
#include "business/assessment/VlqJoursOuvres.h"
#include "business/assessment/VlqProfesseurCourant.h"
#include "business/assessment/VlqRelationPeriodeNotationClasse.h"
#include "business/people/VlqGroupe.h"
#include "business/people/VlqRelationClasseEleve.h"
#include "core/Traduction.h"
#include "donneesweb/LiaisonsXml.h"
#include "donneesweb/VlqHttpDivers.h"
#include "donneesweb/XmlDonneesProduitTemp.h"
#include "model/queries/BaseXiVlq.h"
#include "platform/Horloge.h"
#include "webclient/Objet_SessionutilisateurXML.h"

namespace donneesweb {

using core::TDateTime;
using webclient::TXmlDonneesProduit;
using X = webclient::TXmlDonneesProduit;
using E = TypeGenreEspace;

namespace {

model::queries::TBaseXiVlq& Base() { return model::queries::BaseXiVlqCourante(); }

// What a list producer may move and must put back: every table's cursor,
// the current teacher and the calculation period.
class TGardeProducteur {
 public:
  TGardeProducteur()
      : FProfesseur(business::assessment::ContexteProfesseurCourant()),
        FPeriode(business::assessment::TContextePeriodeNotation::Courant()) {
    for (objectdb::TXi* xi : Base().Tables())
      if (auto* t = dynamic_cast<objectdb::TXiCourant*>(xi)) FCurseurs.push_back({t, t->NumArticleCourant, t->IndexCourant});
  }
  ~TGardeProducteur() {
    for (const auto& c : FCurseurs) {
      if (c.Table->NumArticleCourant != c.Numero) c.Table->AccederParNumero(c.Numero);
      c.Table->IndexCourant = c.Index;
    }
    business::assessment::ContexteProfesseurCourant() = FProfesseur;
    business::assessment::TContextePeriodeNotation::Courant() = FPeriode;
  }
  TGardeProducteur(const TGardeProducteur&) = delete;
  TGardeProducteur& operator=(const TGardeProducteur&) = delete;

 private:
  struct TCurseur {
    objectdb::TXiCourant* Table;
    Cardinal Numero;
    objectdb::TIndexXi* Index;
  };
  std::vector<TCurseur> FCurseurs;
  business::assessment::TContexteProfesseurCourant FProfesseur;
  business::assessment::TEtatPeriodeNotation FPeriode;
};

TDateTime PremiereDate() { return Base().ParametresAnnee()->PremiereDate(); }
TDateTime DerniereDate() { return Base().ParametresAnnee()->DerniereDate(); }

// The students of a class (last class at the date) or a group (members at the date).
objectdb::TCardinalDynArray ElevesDeRessource(Cardinal ANumero, Integer AGenre, TDateTime ADebut, TDateTime AFin) {
  if (ANumero == 0) return {};
  auto* eleves = Base().RequetesEleve();
  if (AGenre == 1) return eleves->ListeDesElevesDontLaDerniereClasseEst(ANumero, ADebut, AFin);
  if (AGenre == 2) return eleves->ListeDesElevesDuGroupeNumero(ANumero, ADebut, AFin);
  return {};
}

[[maybe_unused]] bool EstInactif(Cardinal ANumeroEleve) {
  const auto* e = Base().XiEleve()->Lire(ANumeroEleve);
  return e && e->DateSortieEtablissement > 0 && e->DateSortieEtablissement < DateDuJour(false);
}

}  // namespace

String StrLibelleNumerote(core::StringView ATexte, Cardinal ANumero) {
  String r(ATexte);
  if (ANumero > 1) r += u" (" + webserver::_THttpChaine::CardinalToString(ANumero) + u")";
  return r;
}

// ---- classes and groups

void THttpDonneesListe::Classes(TNoeudXml ANoeud, TypeGenreEspace) {
  TGardeProducteur garde;
  auto* classes = Base().XiClasse();
  for (Cardinal n : classes->IndexParNom()->NumerosArticles())
    if (!classes->EstLArticleVide(n)) TXmlDonneesClasse::CreerNoeud(ANoeud, u"Classe", n, 1);
}

void THttpDonneesListe::ClasseEtGroupes(TNoeudXml ANoeud, TypeGenreEspace AGenreEspace) {
  Classes(ANoeud, AGenreEspace);
  TGardeProducteur garde;
  for (Cardinal g : business::people::TGroupe::GetTableauArticleExtrait())
    TXmlDonneesGroupe::CreerNoeud(ANoeud, u"Classe", g, 2);
}

void THttpDonneesListeDEleve::ClasseEtGroupes(Cardinal ANumeroEleve, TNoeudXml ANoeud, TypeGenreEspace) {
  TGardeProducteur garde;
  if (!Base().XiEleve()->Lire(ANumeroEleve)) return;
  if (const Cardinal classe = ClasseDeLEleveSurLAnnee(ANumeroEleve))
    TXmlDonneesClasse::CreerNoeud(ANoeud, u"Classe", classe);
  auto* groupes = Base().XiGroupe();
  for (Cardinal g : Base().RequetesEleve()->ListeDesGroupesDeLEleveNumero(ANumeroEleve, PremiereDate(), DerniereDate(), false))
    if (!groupes->EstLArticleVide(g)) TXmlDonneesGroupe::CreerNoeud(ANoeud, u"Groupe", g);
}

// The validation rows are declared provisionally (idents only): no row can
// be tied to a student yet, so no pillar is written.
bool THttpDonneesListeDEleve::PiliersDeCompetence(Cardinal, TNoeudXml, Integer, TypeGenreEspace) { return false; }

// The internship rows are declared provisionally (idents only): the list
// stays empty until they carry their student, session and tutors.
void THttpDonneesListeDEleve::Stages(TNoeudXml AReponse, TNoeudXml, TypeGenreEspace) {
  X::CreerCategorie(AReponse, u"Stages", -1, -1);
}

void THttpDonneesListeMaitreDeStage::Stages(TNoeudXml AReponse, TNoeudXml, TypeGenreEspace) {
  X::CreerCategorie(AReponse, u"Stages", -1, -1);
}

void THttpDonneesListeDeProfesseur::ClassesEtEleves(TNoeudXml ANoeud, Cardinal ANumero, TDateTime ADate,
                                                    Integer AGenre) {
  TGardeProducteur garde;
  for (Cardinal e : ElevesDeRessource(ANumero, AGenre, ADate, ADate)) {
    const Cardinal classe = business::people::ClasseDeLEleveEntreLesDates(e, ADate, ADate);
    TNoeudXml noeud = TXmlDonneesClasse::GetNoeudParNumero(ANoeud, u"Classe", classe);
    if (noeud.EstNul()) noeud = TXmlDonneesClasse::CreerNoeud(ANoeud, u"Classe", classe, -1, webclient::kLibelleCourant, -1, false);
    TXmlDonneesEleve::CreerNoeud(noeud, u"Eleve", e);
  }
}

// ---- homework supports

void ListePeriodesDocumentsJoints(TNoeudXml ANoeud) {
  static const char16_t* const kCles[] = {
      u"EcnSelectionDocumentJointPeriode15joursAvant", u"EcnSelectionDocumentJointPeriode1moisAvant",
      u"EcnSelectionDocumentJointPeriode3moisAvant", u"EcnSelectionDocumentJointPeriode6moisAvant",
      u"EcnSelectionDocumentJointPeriodeAnneeComplete"};
  const TNoeudXml liste = X::CreerCategorie(ANoeud, u"ListePeriodes", -1, -1);
  X::CreerCategorie(liste, u"Periode", -1, 0);
  for (Cardinal i = 0; i < std::size(kCles); ++i)
    X::CreerCategorie(liste, u"Periode", -1, i + 1, core::Traduire(kCles[i]));
}

void ListeCategoriesCahierDeTextes(TNoeudXml ANoeud) {
  TGardeProducteur garde;
  auto* categories = Base().XiCategorieCahierDeTexte();
  auto* cahiers = Base().XiCahierDeTexte();
  const TNoeudXml liste = X::CreerCategorie(ANoeud, u"ListeCategories", -1, -1);
  for (Cardinal n : categories->NumerosArticles()) {
    const TNoeudXml c = TXmlDonneesProduitTemp::CreerCategorieCahierDeTextes(
        liste, u"Categorie", -1, static_cast<Integer>(n), webclient::kLibelleCourant, -1);
    X::CreerBoolean(c, u"Editable", categories->EstModifiable(n));
    X::CreerBoolean(c, u"Supprimable",
                    categories->EstSupprimable(n) && cahiers->NumerosArticlesDeCategorieNumero(n).empty());
  }
}

// The homework models are declared provisionally (idents only, no owner):
// neither the school's nor a teacher's can be told apart yet.
void ListeModelesTravailAFaire(TNoeudXml AReponse, TNoeudXml) {
  X::CreerCategorie(AReponse, u"ListeModeles", -1, -1);
}

}  // namespace donneesweb
