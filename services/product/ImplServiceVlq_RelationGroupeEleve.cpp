#include "services/product/ImplServiceVlq_RelationGroupeEleve.h"

#include <algorithm>

#include "core/EvenementsMulticast.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_NoteDEleve.h"
#include "model/assessment/TableVlq_RelationGroupeEleve.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/queries/Requetes_Groupe.h"
#include "model/queries/Requetes_ServiceNotation.h"
#include "platform/ContexteProcessus.h"
#include "services/product/ImplServiceVlq_EleveRelations.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::product {

namespace mc = model::contracts;
namespace as = model::assessment;
using R = as::TypeRelationGroupeEleve;

TCrochetsRelationGroupeEleve& CrochetsRelationGroupeEleve() {
  static platform::EtatProcessus<TCrochetsRelationGroupeEleve> c("services.product.CrochetsRelationGroupeEleve");
  return *c;
}

namespace {

// Whether the group's classes have class-pillar rows of the modern-language
// A2 pillar: the competence queries are declared ahead of their work and
// know no such row yet.
bool ExisteRelationsClassePilierLVEA2DeGroupe(model::queries::TBaseXiVlq&, Cardinal) { return false; }

template <class F>
void SansEchec(F&& AAppel) {
  try {
    std::forward<F>(AAppel)();
  } catch (const std::exception&) {
  }
}

}  // namespace

as::TXiRelationGroupeEleve& TServiceRelationGroupeEleve::Table() const {
  return *BaseVlq(FBaseXiVlq).XiRelationGroupeEleve();
}

core::TCardinalDynArray TServiceRelationGroupeEleve::RelationsDepuis(Cardinal AEleve, Cardinal AGroupe,
                                                                     TDateTime ADepuis) const {
  TNumeros r;
  for (const Cardinal n : Table().NumerosArticlesDEleveEtGroupe(AEleve, AGroupe))
    if (Table().Lire(n)->DateFin >= ADepuis) r.push_back(n);
  return r;
}

void TServiceRelationGroupeEleve::AjouterRelationsPilierLVE(Cardinal AGroupe, Cardinal AEleve) {
  if (!ExisteRelationsClassePilierLVEA2DeGroupe(BaseVlq(FBaseXiVlq), AGroupe)) return;
  core::LeverSiErreur(
      mc::Acceder<mc::IServiceRelationElevePilierDeCompetence>(*FListeProxies)->AjouteNouvellesRelationsElevePilierLVE(AEleve));
}

TRef<core::IResultat> TServiceRelationGroupeEleve::CreerSurModele(const mc::TypeRelationGroupeEleve& A,
                                                                  Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(), LigneDe<R>(A));
  return {};
}

inline Cardinal TServiceRelationGroupeEleve::CreerLigne(Cardinal ANumeroGroupe, Cardinal ANumeroEleve,
                                                        TDateTime ADateDebut, TDateTime ADateFin) {
  auto& t = Table();
  R r;
  t.InitialiserArticle(r);
  r.NumeroGroupe = ANumeroGroupe;
  r.NumeroEleve = ANumeroEleve;
  r.DateDebut = ADateDebut;
  r.DateFin = ADateFin;
  const Cardinal n = t.CreerCS(r);
  AjouterRelationsPilierLVE(ANumeroGroupe, ANumeroEleve);
  return n;
}

TRef<core::IResultat> TServiceRelationGroupeEleve::Creer(Cardinal ANumeroGroupe, Cardinal ANumeroEleve,
                                                         TDateTime ADateDebut, TDateTime ADateFin,
                                                         Cardinal& ANumeroCree) {
  auto& b = BaseVlq(FBaseXiVlq);
  shared::EnTransaction(*this, [&] {
    b.XiGroupe()->VerifierReference(ANumeroGroupe, false);
    b.XiEleve()->VerifierReference(ANumeroEleve, false);
    ANumeroCree = CreerLigne(ANumeroGroupe, ANumeroEleve, ADateDebut, ADateFin);
  });
  return {};
}

void TServiceRelationGroupeEleve::FusionnerRelationsGroupeEleve(Cardinal AEleve, Cardinal AGroupe) {
  const TNumeros lignes = Table().NumerosArticlesDEleveEtGroupe(AEleve, AGroupe);
  Cardinal precedente = 0;
  for (const Cardinal n : lignes) {
    if (precedente != 0) {
      const R avant = Table().Get(precedente);
      if (Table().Get(n).DateDebut == avant.DateFin + 1) {
        SansEchec([&] {
          core::LeverSiErreur(Detruire(precedente));
          core::LeverSiErreur(ModifierDateDebut(n, avant.DateDebut));
        });
      }
    }
    precedente = n;
  }
}

TRef<core::IResultat> TServiceRelationGroupeEleve::AjouterEleveAuGroupe(Cardinal ANumeroEleve, Cardinal ANumeroGroupe,
                                                                        TDateTime ADateDebut, TDateTime ADateFin) {
  auto& b = BaseVlq(FBaseXiVlq);
  shared::EnTransaction(*this, [&] {
    b.XiGroupe()->VerifierReference(ANumeroGroupe, false);
    b.XiEleve()->VerifierReference(ANumeroEleve, false);
    TDateTime curseur = ADateDebut;
    for (const Cardinal n : RelationsDepuis(ANumeroEleve, ANumeroGroupe, ADateDebut)) {
      const R r = Table().Get(n);
      if (r.DateDebut > ADateFin || r.DateFin < ADateDebut) break;
      if (r.DateDebut > ADateDebut) core::LeverSiErreur(ModifierDateDebut(n, curseur));
      curseur = r.DateFin + 1;
    }
    // The references were checked above, in this same transaction: the tail
    // is made without a nested one.
    const bool cree = curseur <= ADateFin;
    if (cree) CreerLigne(ANumeroGroupe, ANumeroEleve, curseur, ADateFin);
    FusionnerRelationsGroupeEleve(ANumeroEleve, ANumeroGroupe);
    if (const auto& traiter = CrochetsRelationGroupeEleve().TraiterServiceDeGroupePourLaClasse) {
      const TNumeros classes = b.RequetesEleve()->ListeDesClassesDeLEleveNumero(ANumeroEleve, ADateDebut, ADateFin);
      for (const Cardinal s : b.XiService()->NumerosArticlesDeGroupeNumero(ANumeroGroupe, false))
        if (b.XiService()->Get(s).NumeroClasse == 0)
          for (const Cardinal c : classes) traiter(*this, s, c);
    }
    const auto genre = b.RequetesGroupe()->GenreNotationCalculee(ANumeroGroupe, ADateDebut, ADateFin);
    core::LeverSiErreur(mc::Acceder<mc::IServiceGroupe>(*FListeProxies)
                            ->ModifierGenreNotation(ANumeroGroupe, shared::Enumere<mc::TypeGenreNotation>(genre)));
    if (cree) AjouterRelationsPilierLVE(ANumeroGroupe, ANumeroEleve);
  });
  return {};
}

TRef<core::IResultat> TServiceRelationGroupeEleve::SupprimerRelationGroupeEleve(Cardinal ANumeroRelation,
                                                                                TDateTime ADateDebut,
                                                                                TDateTime ADateFin) {
  auto& b = BaseVlq(FBaseXiVlq);
  const R r = Table().Get(ANumeroRelation);
  if (ADateDebut > r.DateFin || ADateFin < r.DateDebut) return {};
  const TDateTime debut = std::max(ADateDebut, r.DateDebut), fin = std::min(ADateFin, r.DateFin);
  auto& notes = *b.XiNoteDEleve();
  for (const Cardinal note : notes.ListeNotesDEleveDeLeleveEntreLesDates(r.NumeroEleve, debut, fin)) {
    const auto* n = notes.Lire(note);
    if (!n) continue;
    const Cardinal service = b.RequetesServiceNotation()->NumeroServiceDeLElevePourLeDevoir(r.NumeroEleve, n->NumeroDevoir);
    const auto* s = service ? b.XiService()->Lire(service) : nullptr;
    if (s && s->NumeroGroupe == r.NumeroGroupe)
      core::LeverSiErreur(mc::Acceder<mc::IServiceNoteDEleve>(*FListeProxies)->Supprimer(note, true));
  }
  const TNumeros classes = b.RequetesEleve()->ListeDesClassesDeLEleveNumero(r.NumeroEleve, debut, fin);
  if (debut == r.DateDebut && fin == r.DateFin) {
    core::LeverSiErreur(Detruire(ANumeroRelation));
  } else if (debut == r.DateDebut) {
    core::LeverSiErreur(ModifierDateDebut(ANumeroRelation, fin + 1));
  } else {
    core::LeverSiErreur(ModifierDateFin(ANumeroRelation, debut - 1));
    if (fin + 1 <= r.DateFin) {
      Cardinal queue = 0;
      core::LeverSiErreur(Creer(r.NumeroGroupe, r.NumeroEleve, fin + 1, r.DateFin, queue));
    }
  }
  for (const Cardinal c : classes)
    if (b.RequetesEleve()->ListeDesElevesDeLaClasseNumeroEtLeGroupeNumero(c, r.NumeroGroupe).empty())
      SansEchec([&] {
        shared::Cascade<mc::IServiceService>(
            *FListeProxies, b.XiService()->NumerosArticlesDeGroupeNumeroEtClasseNumero(r.NumeroGroupe, c, false),
            shared::kSupprimerTableau);
      });
  SansEchec([&] {
    core::LeverSiErreur(mc::Acceder<mc::IServiceGroupe>(*FListeProxies)->ActualiserGenreNotation(r.NumeroGroupe));
  });
  return {};
}

TRef<core::IResultat> TServiceRelationGroupeEleve::SupprimerEleveDuGroupe(Cardinal ANumeroEleve, Cardinal ANumeroGroupe,
                                                                          TDateTime ADateDebut, TDateTime ADateFin) {
  for (const Cardinal n : RelationsDepuis(ANumeroEleve, ANumeroGroupe, ADateDebut)) {
    const R* r = Table().Lire(n);
    if (!r || r->DateDebut > ADateFin) break;
    core::LeverSiErreur(SupprimerRelationGroupeEleve(n, ADateDebut, ADateFin));
  }
  return mc::Acceder<mc::IServiceGroupe>(*FListeProxies)->ActualiserGenreNotation(ANumeroGroupe);
}

TRef<core::IResultat> TServiceRelationGroupeEleve::Modifier(Cardinal ANumero, const mc::TypeRelationGroupeEleve& A) {
  shared::ModifierEnregistrement(Table(), ANumero, LigneDe<R>(A));
  return {};
}

TRef<core::IResultat> TServiceRelationGroupeEleve::ModifierDateDebut(Cardinal ANumero, TDateTime ADateDebut) {
  shared::ModifierArticle(Table(), ANumero, [&](R& r) { r.DateDebut = ADateDebut; });
  return {};
}

TRef<core::IResultat> TServiceRelationGroupeEleve::ModifierDateDebutTableau(const TNumeros& ATableau,
                                                                            TDateTime ADateDebut, TOption AOption) {
  return shared::ModifierTableau(Table(), ATableau, AOption,
                                 [&](Cardinal n) { return ModifierDateDebut(n, ADateDebut); });
}

TRef<core::IResultat> TServiceRelationGroupeEleve::ModifierDateFin(Cardinal ANumero, TDateTime ADateFin) {
  shared::ModifierArticle(Table(), ANumero, [&](R& r) { r.DateFin = ADateFin; });
  return {};
}

TRef<core::IResultat> TServiceRelationGroupeEleve::ModifierDateFinTableau(const TNumeros& ATableau, TDateTime ADateFin,
                                                                          TOption AOption) {
  return shared::ModifierTableau(Table(), ATableau, AOption, [&](Cardinal n) { return ModifierDateFin(n, ADateFin); });
}

TRef<core::IResultat> TServiceRelationGroupeEleve::Detruire(Cardinal ANumero) {
  DetruireVerifie(Table(), ANumero);
  return {};
}

}  // namespace services::product
