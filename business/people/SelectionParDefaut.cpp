#include "business/people/SelectionParDefaut.h"

#include "business/assessment/BaseVlqCourante.h"
#include "business/people/VlqClasse.h"
#include "business/people/VlqEleve.h"
#include "business/people/VlqGroupe.h"
#include "business/people/VlqMatiere.h"
#include "business/people/VlqProfesseur.h"
#include "model/params/ParametresQdr_Grille.h"
#include "objectdb/NetBase.h"
#include "platform/ContexteProcessus.h"
#include "platform/Horloge.h"

namespace business::people {

namespace {

using core::AjouterIndiceTableau;

// The current base, or null when none is registered at the current rank:
// a recomputation then leaves its arrays empty.
TBaseXiVlq* BaseCourante() {
  using model::queries::TContexteBaseCourante;
  return TContexteBaseCourante::BaseDeRang(TContexteBaseCourante::RangBaseCourante());
}

void Vider(TypeTableauIndices& A) {
  core::LibererTableauIndices(A);
  core::InitialiserTableauIndices(A);
}

template <class T>
void AjouterCourant(TypeTableauIndices& A, T* ATable) {
  AjouterIndiceTableau(A, ATable->NumArticleCourant);
}

// The rows of the walk whose text (by AVide) is not empty.
template <class T, class W, class V>
void Remplir(TypeTableauIndices& A, T* ATable, W&& AParcourir, V&& AVide) {
  if (!ATable) return;
  AParcourir([&] {
    if (!AVide(ATable->ArticleCourant)) AjouterCourant(A, ATable);
    return false;
  });
}

template <class T, class W>
void RemplirAvecZero(TypeTableauIndices& A, T* ATable, W&& AParcourir) {
  AjouterIndiceTableau(A, 0);
  Remplir(A, ATable, AParcourir, [](const auto&) { return false; });
}

const auto kNomVide = [](const auto& r) { return r.Nom.TexteSansControle().empty(); };
const auto kLibelleVide = [](const auto& r) { return r.Libelle.empty(); };

void RemplirCommun(TBaseXiVlq& b, TypeTableauIndices& AClasses, TypeTableauIndices& AGroupes,
                   TypeTableauIndices& ANiveaux, TypeTableauIndices& ARegimes) {
  Remplir(AClasses, b.XiClasse(), ParcourirClasses, kNomVide);
  Remplir(AGroupes, b.XiGroupe(), ParcourirGroupes, kNomVide);
  Remplir(ANiveaux, b.XiNiveau(), ParcourirNiveaux, kLibelleVide);
  RemplirAvecZero(ARegimes, b.XiRegimeEleve(), ParcourirRegimes);
}

bool BaseEnChargement() {
  const objectdb::TNetBase* net = business::assessment::BaseVlq().NetBase;
  return net && net->AEtat(objectdb::TypeEtatBase::ebEnChargement);
}

template <class F>
void PourChaqueTableau(TSelectionParDefautCalendrier& S, F&& AFaire) {
  for (auto* t : {&S.Classes, &S.Professeurs, &S.Jours}) AFaire(*t);
}
template <class F>
void PourChaqueTableau(TSelectionParDefautRessources& S, F&& AFaire) {
  for (auto* t : {&S.Classes, &S.Groupes, &S.Niveaux, &S.Regimes}) AFaire(*t);
}
template <class F>
void PourChaqueTableau(TSelectionParDefautEleves& S, F&& AFaire) {
  for (auto* t : {&S.Classes, &S.Groupes, &S.Niveaux, &S.Regimes, &S.Statuts, &S.Etablissements, &S.Reserve,
                  &S.Matieres[0], &S.Matieres[1], &S.Matieres[2]})
    AFaire(*t);
}

template <class S>
S& Contexte(const char* ANom) {
  static platform::EtatProcessus<S> s(ANom);
  return *s;
}

}  // namespace

TSelectionParDefautCalendrier& SelectionParDefautCalendrier::Selection() {
  return Contexte<TSelectionParDefautCalendrier>("business.people.SelectionParDefautCalendrier");
}

Byte& SelectionParDefautCalendrier::Reglage() {
  static platform::EtatProcessus<Byte> r("business.people.SelectionParDefautCalendrier.Reglage", 1);
  return *r;
}

void SelectionParDefautCalendrier::Recalculer() {
  TSelectionParDefautCalendrier& s = Selection();
  PourChaqueTableau(s, core::LibererTableauIndices);
  s = TSelectionParDefautCalendrier{};
  PourChaqueTableau(s, core::InitialiserTableauIndices);
  TBaseXiVlq* b = BaseCourante();
  AjouterIndiceTableau(s.Professeurs, 1);
  if (!b) return;
  Remplir(s.Classes, b->XiClasse(), ParcourirClassesVisibles, kNomVide);
  if (auto* profs = b->XiProfesseur()) {
    ParcourirProfesseurs(
        [&](TypeTableauIndices& AIndices) {
          AjouterCourant(AIndices, profs);
          return false;
        },
        s.Professeurs);
  }
  if (const auto* grille = b->ParametresGrille()) {
    const auto& jours = grille->JoursOuvres();
    for (Cardinal j = 0; j < jours.size(); ++j)
      if (jours[j]) AjouterIndiceTableau(s.Jours, j);
  }
}

TSelectionParDefautRessources& SelectionParDefautRessources::Selection() {
  return Contexte<TSelectionParDefautRessources>("business.people.SelectionParDefautRessources");
}

void SelectionParDefautRessources::Recalculer() {
  if (BaseEnChargement()) return;
  TSelectionParDefautRessources& s = Selection();
  s.Compteur = 0;
  s.Options = {0, 0, 0};
  s.Option = 0;
  PourChaqueTableau(s, Vider);
  if (TBaseXiVlq* b = BaseCourante()) RemplirCommun(*b, s.Classes, s.Groupes, s.Niveaux, s.Regimes);
  else AjouterIndiceTableau(s.Regimes, 0);
}

TSelectionParDefautEleves& SelectionParDefautEleves::Selection() {
  return Contexte<TSelectionParDefautEleves>("business.people.SelectionParDefautEleves");
}

void SelectionParDefautEleves::Recalculer() {
  if (BaseEnChargement()) return;
  TSelectionParDefautEleves& s = Selection();
  s.Compteur = 0;
  s.Options = {3, 7, 0, 0};
  PourChaqueTableau(s, Vider);
  Word plusTot = 2100, plusTard = 1900;
  TBaseXiVlq* b = BaseCourante();
  if (!b) {
    for (auto* t : {&s.Regimes, &s.Statuts, &s.Etablissements, &s.Matieres[0], &s.Matieres[1], &s.Matieres[2]})
      AjouterIndiceTableau(*t, 0);
  } else {
    RemplirCommun(*b, s.Classes, s.Groupes, s.Niveaux, s.Regimes);
    RemplirAvecZero(s.Statuts, b->XiStatutEleve(), ParcourirStatutsEleve);
    AjouterIndiceTableau(s.Etablissements, 0);
    if (auto* etablissements = b->XiEtablissement())
      for (const Cardinal n : *etablissements) AjouterIndiceTableau(s.Etablissements, n);
    for (auto& m : s.Matieres) RemplirAvecZero(m, b->XiMatiere(), ParcourirMatieres);
    if (auto* eleves = b->XiEleve())
      for (const Cardinal n : *eleves) {
        int annee = 0, mois = 0, jour = 0;
        platform::DecoderDate(eleves->Lire(n)->InfoNaissance.Date, annee, mois, jour);
        const auto a = static_cast<Word>(annee);
        if (a < plusTot) plusTot = a;
        if (a > plusTard) plusTard = a;
      }
  }
  s.Annees = {plusTard, plusTot, plusTard, plusTot};
}

IdentificationUtilisateurParDefaut::TNotification& IdentificationUtilisateurParDefaut::SurConnexion() {
  static platform::EtatProcessus<TNotification> h("business.people.Identification.SurConnexion", [] {});
  return *h;
}
IdentificationUtilisateurParDefaut::TNotification& IdentificationUtilisateurParDefaut::SurDeconnexion() {
  static platform::EtatProcessus<TNotification> h("business.people.Identification.SurDeconnexion", [] {});
  return *h;
}
core::TypeLoginCrypte& IdentificationUtilisateurParDefaut::LoginParDefaut() {
  static platform::EtatProcessus<core::TypeLoginCrypte> l("business.people.Identification.LoginParDefaut",
                                                         core::ChaineVersLoginCrypte(u"SPR"));
  return *l;
}
bool& IdentificationUtilisateurParDefaut::Drapeau() {
  static platform::EtatProcessus<bool> d("business.people.Identification.Drapeau", false);
  return *d;
}

bool ParcourirStatutsEleve(const TRappelParcours& ARappel) {
  return business::assessment::ParcourirTable(BaseXiVlqCourante("ParcourirStatutsEleve").XiStatutEleve(), ARappel);
}

namespace SelectionsParDefaut {

void Initialiser() {
  PourChaqueTableau(SelectionParDefautCalendrier::Selection(), core::InitialiserTableauIndices);
  PourChaqueTableau(SelectionParDefautRessources::Selection(), core::InitialiserTableauIndices);
  PourChaqueTableau(SelectionParDefautEleves::Selection(), core::InitialiserTableauIndices);
  SelectionParDefautCalendrier::Reglage() = 1;
  using I = IdentificationUtilisateurParDefaut;
  I::SurConnexion() = [] {};
  I::SurDeconnexion() = [] {};
  I::LoginParDefaut() = core::ChaineVersLoginCrypte(u"SPR");
  I::Drapeau() = false;
}

void Liberer() {
  PourChaqueTableau(SelectionParDefautCalendrier::Selection(), core::LibererTableauIndices);
  PourChaqueTableau(SelectionParDefautRessources::Selection(), core::LibererTableauIndices);
  PourChaqueTableau(SelectionParDefautEleves::Selection(), core::LibererTableauIndices);
}

void Recalculer() {
  SelectionParDefautCalendrier::Recalculer();
  SelectionParDefautRessources::Recalculer();
  SelectionParDefautEleves::Recalculer();
}

}  // namespace SelectionsParDefaut

}  // namespace business::people
