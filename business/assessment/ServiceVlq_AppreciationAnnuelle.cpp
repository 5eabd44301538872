#include "business/assessment/ServiceVlq_AppreciationAnnuelle.h"

#include "business/assessment/EnveloppesVlq.h"
#include "business/assessment/VlqRequetesCourantes.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/shared/TableQdr_Matiere.h"

namespace business::assessment {

namespace {
namespace e = enveloppes;
namespace as = model::assessment;
namespace mc = model::contracts;
using I = IServiceAppreciationAnnuelle;
using R = as::TypeAppreciationAnnuelle;

as::TXiAppreciationAnnuelle* Table() { return BaseVlq().AppreciationsAnnuelles; }

const mc::TypeAppreciationAnnuelle& VersContrat(const R& ALigne) {
  return reinterpret_cast<const mc::TypeAppreciationAnnuelle&>(ALigne);
}

}  // namespace

bool ModifierAppreciationAnnuelle(Cardinal ANumero, const R& AAppreciation) {
  return e::Appeler<I>([&](I& s) { return s.Modifier(ANumero, VersContrat(AAppreciation)); });
}
bool ModifierAppreciationAnnuelleCourante(const R& AAppreciation) {
  return e::SurCourant(Table(), [&](Cardinal n) { return ModifierAppreciationAnnuelle(n, AAppreciation); });
}
bool SupprimerAppreciationAnnuelle(Cardinal ANumero) {
  return e::Appeler<I>([&](I& s) { return s.Supprimer(ANumero); });
}
bool SupprimerAppreciationAnnuelleCourante() { return e::SurCourant(Table(), &SupprimerAppreciationAnnuelle); }

bool ChercherAppreciationAnnuelle(Cardinal ANumeroMetaMatiere, Cardinal ANumeroNiveau) {
  as::TXiAppreciationAnnuelle* t = Table();
  const auto* eleves = BaseVlq().Eleves;
  if (!t || !eleves) return false;
  R cle{};
  cle.NumeroEleve = eleves->NumArticleCourant;
  cle.NumeroNiveau = ANumeroNiveau;
  cle.NumeroMetaMatiere = ANumeroMetaMatiere;
  const Cardinal n = t->IndexParEleveNiveauEtMetaMatiere()->TrouverNumero(cle, 3);
  return n != 0 && t->AccederParNumero(n);
}

bool ExisteAppreciationAnnuelleDeLaMetaMatiere(Cardinal ANumeroMetaMatiere) {
  as::TXiAppreciationAnnuelle* t = Table();
  if (!t) return false;
  for (const Cardinal n : *t)
    if (t->Lire(n)->NumeroMetaMatiere == ANumeroMetaMatiere) return true;
  return false;
}

bool ParcourirAppreciationsAnnuelles(const TRappelParcours& ARappel) { return ParcourirTable(Table(), ARappel); }

bool ParcourirAppreciationsAnnuellesDeLEleve(Cardinal ANumeroEleve, const TRappelParcours& ARappel,
                                             Cardinal ANumeroNiveau) {
  as::TXiAppreciationAnnuelle* t = Table();
  if (!t) return false;
  TSauvegardeCurseur garde(t);
  auto* ix = t->IndexParEleveNiveauMetaMatiereEtService();
  R cle{};
  cle.NumeroEleve = ANumeroEleve;
  cle.NumeroNiveau = ANumeroNiveau == kTousLesNiveaux ? 0 : ANumeroNiveau;
  const int niveaux = ANumeroNiveau == kTousLesNiveaux ? 1 : 2;
  return detail::ParcourirRangs(
      *t, ix, ix->RangArticle(&cle, 0, niveaux),
      [&](const R& r) { return r.NumeroEleve == ANumeroEleve && (niveaux == 1 || r.NumeroNiveau == ANumeroNiveau); },
      [](const R&) { return true; },
      [&](Cardinal, Cardinal n, const R&) {
        t->AccederParNumero(n);
        return ARappel();
      });
}

void SupprimerAppreciationsAnnuellesDesElevesHistoriques() {
  as::TXiAppreciationAnnuelle* t = Table();
  const auto* eleves = BaseVlq().Eleves;
  if (!t || !eleves) return;
  TCardinalDynArray aSupprimer;
  for (const Cardinal n : *t) {
    const as::TypeEleve* eleve = eleves->Lire(t->Lire(n)->NumeroEleve);
    if (eleve && eleve->Historique) aSupprimer.push_back(n);
  }
  for (const Cardinal n : aSupprimer) SupprimerAppreciationAnnuelle(n);
}

void ChangerNiveauAppreciationsAnnuellesDeLaClasse(Cardinal ANumeroClasse, Cardinal AAncienNiveau,
                                                   Cardinal ANouveauNiveau) {
  if (AAncienNiveau == 0 || ANouveauNiveau == 0) return;
  const TBaseVlq& b = BaseVlq();
  as::TXiAppreciationAnnuelle* t = Table();
  if (!t || !b.Eleves) return;
  TSauvegardeCurseur gardeClasse(b.Classes);
  if (b.Classes) b.Classes->AccederParNumero(ANumeroClasse);
  detail::TRequetesCourantes requetes(b);
  const TDateTime debut = detail::PremiereDateAnnee(b), fin = detail::DerniereDateAnnee(b);
  ParcourirAppreciationsAnnuelles([&] {
    R a = t->ArticleCourant;
    if (a.NumeroNiveau == AAncienNiveau && b.Eleves->Existe(a.NumeroEleve) &&
        requetes.Eleves.LEleveNumeroEstDansLaClasseNumero(a.NumeroEleve, ANumeroClasse, debut, fin)) {
      a.NumeroNiveau = ANouveauNiveau;
      ModifierAppreciationAnnuelleCourante(a);
    }
    return false;
  });
}

void ChangerMetaMatiereAppreciationsAnnuellesDeLaMatiere(Cardinal ANumeroMatiere, Cardinal ANumeroMetaMatiere) {
  const TBaseVlq& b = BaseVlq();
  as::TXiAppreciationAnnuelle* t = Table();
  if (!t || !b.Matieres || !b.Services) return;
  TSauvegardeCurseur gardeMatiere(b.Matieres);
  b.Matieres->AccederParNumero(ANumeroMatiere);
  ParcourirServicesDeLaMatiereCourante([&] {
    for (const Cardinal n : t->NumerosArticlesDeServiceNumero(b.Services->NumArticleCourant)) {
      R a = t->Get(n);
      a.NumeroMetaMatiere = ANumeroMetaMatiere;
      ModifierAppreciationAnnuelle(n, a);
    }
    return false;
  });
}

}  // namespace business::assessment
