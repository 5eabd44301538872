#include "services/shared/ImplServiceQdr_Matiere.h"

#include <algorithm>

#include "business/people/VlqMatiere.h"
#include "core/Traduction.h"
#include "model/assessment/TableVlq_AppreciationAnnuelle.h"
#include "model/assessment/TableVlq_CoefficientGeneral.h"
#include "model/assessment/TableVlq_Correspondance.h"
#include "model/assessment/TableVlq_CorrespondanceMetaMatiere.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Historique.h"
#include "model/assessment/TableVlq_RelationExamenScolaireMetaMatiere.h"
#include "model/assessment/TableVlq_RelationMatiereEleve.h"
#include "model/assessment/TableVlq_RelationMatiereMEF.h"
#include "model/assessment/TableVlq_RelationMetaMatiereEleve.h"
#include "model/assessment/TableVlq_RelationNiveauMetaMatiere.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/assessment/TableVlq_SousMatiere.h"
#include "services/shared/CascadesQdr.h"
#include "services/shared/FormesOperations.h"

namespace services::shared {

using model::shared::TypeMatiere;

namespace {

model::shared::TXiMatiere& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiMatiere(); }

// A function operation's error result raised, so that the caller's
// transaction is undone.
void Exiger(const TRef<core::IResultat>& AResultat) {
  if (AResultat && AResultat->GetEstUneErreur()) throw core::EResultat(AResultat);
}

bool Contient(const TCardinalDynArray& ATableau, Cardinal AValeur) {
  return std::find(ATableau.begin(), ATableau.end(), AValeur) != ATableau.end();
}

}  // namespace

void TServiceMatiere::CompleterMetaMatiere(TypeMatiere& AMatiere) {
  if (AMatiere.NumeroMetaMatiere != 0 || model::shared::TXiMatiere::EstLArticleVide(AMatiere)) return;
  model::shared::TypeChaineCourte30 libelle = AMatiere.Libelle;
  if (auto* b = BaseVlqDe(FBaseXiQDR)) {
    auto& correspondances = *b->XiCorrespondanceMetaMatiere();
    if (const Cardinal c = correspondances.RechercheCorrespondanceDuLibelleMatiere(AMatiere.Libelle))
      libelle = correspondances.Get(c).LibelleCourtMeta;
  }
  auto& metas = *BaseQdr(FBaseXiQDR).XiMetaMatiere();
  Cardinal meta = metas.TrouverNumeroDeLibelle(libelle, false);
  if (meta == 0)
    Exiger(mc::Acceder<mc::IServiceMetaMatiere>(*FListeProxies)->Creer(libelle, String(), 0, meta));
  AMatiere.NumeroMetaMatiere = meta;
  AMatiere.EstLVE = metas.EstLVE(meta);
}

void TServiceMatiere::LierElevesDesExamens(Cardinal ANumeroMatiere, Cardinal ANumeroMetaMatiere) {
  auto* b = BaseVlqDe(FBaseXiQDR);
  if (!b || ANumeroMetaMatiere == 0) return;
  for (const Cardinal examen :
       b->XiRelationExamenScolaireMetaMatiere()->NumerosExamensScolairesDeMetaMatiereNumero(ANumeroMetaMatiere))
    Cascade<mc::IServiceRelationMetaMatiereEleve>(
        *FListeProxies, b->XiEleve()->NumerosArticlesDExamenScolaireNumero(examen),
        [&](auto& s, const TCardinalDynArray& t) {
          LeverSiErreur(s.CreerTableauPourTableauEleve(t, ANumeroMetaMatiere, ANumeroMatiere, kAnnulerSiErreur));
        });
}

void TServiceMatiere::CreerSurModele(const mc::TypeMatiere& AMatiere, Cardinal& ANumeroCree, bool) {
  EnTransaction(*this, [&] {
    TypeMatiere matiere = LigneDe<TypeMatiere>(AMatiere);
    CompleterMetaMatiere(matiere);
    ANumeroCree = Table(FBaseXiQDR).CreerCS(matiere);
  });
}

void TServiceMatiere::Creer(const String& ALibelle, const String& ACode, Cardinal ANumeroMetaMatiere,
                            core::Integer ACouleur, bool AAvecSousMatieresParDefaut, Cardinal& ANumeroCree,
                            bool AAvecInitContraintes) {
  auto& table = Table(FBaseXiQDR);
  EnTransaction(*this, [&] {
    TypeMatiere matiere;
    table.InitialiserArticle(matiere);
    matiere.Libelle = ALibelle;
    matiere.Code = ACode;
    matiere.NumeroMetaMatiere = ANumeroMetaMatiere;
    CreerSurModele(ContratDe<mc::TypeMatiere>(matiere), ANumeroCree, AAvecInitContraintes);
    const TypeMatiere cree = table.Get(ANumeroCree);
    if (model::shared::TXiMatiere::EstLArticleVide(cree)) return;
    const auto& l = *FListeProxies;
    if (cree.NumeroMetaMatiere != 0)
      LeverSiErreur(mc::Acceder<mc::IServiceMetaMatiere>(l)->ModifierCouleur(cree.NumeroMetaMatiere, ACouleur));
    if (AAvecSousMatieresParDefaut) {
      auto sousMatieres = mc::Acceder<mc::IServiceSousMatiere>(l);
      for (const char16_t* cle : kClesSousMatieresParDefaut) {
        Cardinal sousMatiere = 0;
        LeverSiErreur(sousMatieres->Creer(ANumeroCree, core::Traduire(cle), sousMatiere));
      }
    }
    LierElevesDesExamens(ANumeroCree, cree.NumeroMetaMatiere);
  });
}

void TServiceMatiere::ModifierCode(Cardinal ANumeroMatiere, const String& ACode) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroMatiere, [&](TypeMatiere& m) { m.Code = ACode; });
}

void TServiceMatiere::ModifierLibelle(Cardinal ANumeroMatiere, const String& ALibelle) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroMatiere, [&](TypeMatiere& m) { m.Libelle = ALibelle; });
}

void TServiceMatiere::ModifierCodeEtLibelle(Cardinal ANumeroMatiere, const String& ACode, const String& ALibelle) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroMatiere, [&](TypeMatiere& m) {
    m.Code = ACode;
    m.Libelle = ALibelle;
  });
}

void TServiceMatiere::ModifierLibelleLong(Cardinal ANumeroMatiere, const String& ALibelleLong) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroMatiere, [&](TypeMatiere& m) { m.LibelleLong = ALibelleLong; });
}

void TServiceMatiere::ModifierCouleur(Cardinal ANumeroMatiere, core::Integer ACouleurMatiere) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroMatiere, [&](TypeMatiere& m) {
    m.CouleurMatiere = static_cast<model::shared::TColor>(ACouleurMatiere);
  });
}

TRef<core::IResultat> TServiceMatiere::ModifierCouleurTableau(const TCardinalDynArray& ATableauMatieres,
                                                              core::Integer ACouleurMatiere, TOption AOption) {
  return ModifierTableau(Table(FBaseXiQDR), ATableauMatieres, AOption,
                         [&](Cardinal n) { ModifierCouleur(n, ACouleurMatiere); });
}

void TServiceMatiere::ModifierEffectifParGroupe(Cardinal ANumeroMatiere, Cardinal AEffectifParGroupe) {
  EnTransaction(*this, [&] {
    ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroMatiere,
                              [&](TypeMatiere& m) { m.EffectifParGroupe = AEffectifParGroupe; });
  });
}

TRef<core::IResultat> TServiceMatiere::ModifierEffectifParGroupeTableau(const TCardinalDynArray& ATableauMatieres,
                                                                        Cardinal AEffectifParGroupe, TOption AOption) {
  return ModifierTableau(Table(FBaseXiQDR), ATableauMatieres, AOption,
                         [&](Cardinal n) { ModifierEffectifParGroupe(n, AEffectifParGroupe); });
}

void TServiceMatiere::ModifierDiscipline(Cardinal ANumeroMatiere, Cardinal ANumeroDiscipline) {
  EnTransaction(*this, [&] {
    ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroMatiere,
                              [&](TypeMatiere& m) { m.NumeroDiscipline = ANumeroDiscipline; });
  });
}

TRef<core::IResultat> TServiceMatiere::ModifierDisciplineTableau(const TCardinalDynArray& ATableauMatieres,
                                                                 Cardinal ANumeroDiscipline, TOption AOption) {
  return ModifierTableau(Table(FBaseXiQDR), ATableauMatieres, AOption,
                         [&](Cardinal n) { ModifierDiscipline(n, ANumeroDiscipline); });
}

void TServiceMatiere::ModifierMetaMatiere(Cardinal ANumeroMatiere, Cardinal ANumeroMetaMatiere) {
  const Cardinal s = ANumeroMatiere;
  const Cardinal m = ANumeroMetaMatiere;
  auto& table = Table(FBaseXiQDR);
  EnTransaction(*this, [&] {
    VerifierModifiable(table, s);
    TypeMatiere matiere = table.Get(s);
    const Cardinal ancienne = matiere.NumeroMetaMatiere;
    const bool ancienLVE = matiere.EstLVE;
    matiere.NumeroMetaMatiere = m;
    if (!matiere.EstLVE && m != 0) matiere.EstLVE = BaseQdr(FBaseXiQDR).XiMetaMatiere()->EstLVE(m);
    table.ModifierCS(s, matiere);
    auto* b = BaseVlqDe(FBaseXiQDR);
    if (!b) return;
    const auto& l = *FListeProxies;
    const TCardinalDynArray niveaux = business::people::NiveauxDeMatiere(s);
    const TCardinalDynArray restants =
        ancienne != 0 ? business::people::NiveauxDeMetaMatiere(ancienne) : TCardinalDynArray{};
    auto& liens = *b->XiRelationNiveauMetaMatiere();
    for (const Cardinal n : niveaux) {
      const Cardinal ancien = ancienne != 0 ? liens.NumeroArticleDeMetaMatiereEtNiveau(ancienne, n) : 0;
      if (ancien != 0 && !Contient(restants, n))
        LeverSiErreur(mc::Acceder<mc::IServiceRelationNiveauMetaMatiere>(l)->Supprimer(ancien));
      if (m != 0 && liens.NumeroArticleDeMetaMatiereEtNiveau(m, n) == 0) {
        Cardinal cree = 0;
        LeverSiErreur(mc::Acceder<mc::IServiceRelationNiveauMetaMatiere>(l)->AffecterNiveauALaMetaMatiere(n, m, cree));
      }
    }
    ExecuterEtapeEnAttente(TypeEtapeEnAttente::SuivreRelationsProfesseurMetaMatiere, *b, l, s, ancienne, m);
    CascadeParArticle<mc::IServiceHistorique>(l, b->XiHistorique()->NumerosArticlesDeMatiereNumero(s),
                                              [&](auto& h, Cardinal n) {
                                                LeverSiErreur(h.ModifierNumeroMetaMatiere(n, m));
                                              });
    // The annual appraisals written in the subject's services take its new meta-subject.
    for (const Cardinal service : b->XiService()->NumerosArticlesDeMatiereNumero(s))
      CascadeParArticle<mc::IServiceAppreciationAnnuelle>(
          l, b->XiAppreciationAnnuelle()->NumerosArticlesDeServiceNumero(service), [&](auto& a, Cardinal n) {
            auto appreciation = b->XiAppreciationAnnuelle()->Get(n);
            if (appreciation.NumeroMetaMatiere == m) return;
            appreciation.NumeroMetaMatiere = m;
            LeverSiErreur(a.Modifier(n, ContratDe<mc::TypeAppreciationAnnuelle>(appreciation)));
          });
    Cascade<mc::IServiceRelationMetaMatiereEleve>(l, b->XiRelationMetaMatiereEleve()->NumerosArticlesDeMatiereNumero(s),
                                                  kSupprimerTableau);
    LierElevesDesExamens(s, m);
    LeverSiErreur(
        mc::Acceder<mc::IServiceRelationElevePilierDeCompetence>(l)->AjouteNouvellesRelationsElevePilierLVESurChangementStickerLVE(
            s, ancienLVE, matiere.EstLVE));
  });
}

TRef<core::IResultat> TServiceMatiere::ModifierMetaMatiereTableau(const TCardinalDynArray& ATableauMatieres,
                                                                  Cardinal ANumeroMetaMatiere, TOption AOption) {
  return ModifierTableau(Table(FBaseXiQDR), ATableauMatieres, AOption,
                         [&](Cardinal n) { ModifierMetaMatiere(n, ANumeroMetaMatiere); });
}

TRef<core::IResultat> TServiceMatiere::ModifierEstSpecialite(Cardinal ANumeroMatiere, bool AEstSpecialite) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroMatiere,
                            [&](TypeMatiere& m) { m.EstSpecialite = AEstSpecialite; });
  return {};
}

TRef<core::IResultat> TServiceMatiere::ModifierEstSpecialiteTableau(const TCardinalDynArray& ATableauMatieres,
                                                                    bool AEstSpecialite, TOption AOption) {
  return ModifierTableau(Table(FBaseXiQDR), ATableauMatieres, AOption,
                         [&](Cardinal n) { return ModifierEstSpecialite(n, AEstSpecialite); });
}

TRef<core::IResultat> TServiceMatiere::ModifierEstLVE(Cardinal ANumeroMatiere, bool AEstLVE) {
  auto& table = Table(FBaseXiQDR);
  bool ancien = false;
  ModifierArticleModifiable(table, ANumeroMatiere, [&](TypeMatiere& m) {
    ancien = m.EstLVE;
    m.EstLVE = AEstLVE;
  });
  // The subject has changed; the result holds the links that did not follow.
  return mc::Acceder<mc::IServiceRelationElevePilierDeCompetence>(*FListeProxies)
      ->AjouteNouvellesRelationsElevePilierLVESurChangementStickerLVE(ANumeroMatiere, ancien, AEstLVE);
}

TRef<core::IResultat> TServiceMatiere::ModifierEstLVETableau(const TCardinalDynArray& ATableauMatieres, bool AEstLVE,
                                                             TOption AOption) {
  return ModifierTableau(Table(FBaseXiQDR), ATableauMatieres, AOption,
                         [&](Cardinal n) { return ModifierEstLVE(n, AEstLVE); });
}

void TServiceMatiere::Supprimer(Cardinal ANumeroMatiere) {
  const Cardinal s = ANumeroMatiere;
  auto& table = Table(FBaseXiQDR);
  SupprimerArticle(*this, table, s, [&] {
    auto* b = BaseVlqDe(FBaseXiQDR);
    if (!b) return;
    const auto& l = *FListeProxies;
    const Cardinal vide = table.NumeroArticleVide();
    Cascade<mc::IServiceProfesseur>(l, b->XiProfesseur()->NumerosArticlesDeMatierePrefNumero(s),
                                    [&](auto& p, const TCardinalDynArray& t) {
                                      LeverSiErreur(p.ModifierMatierePrefTableau(t, vide, kAnnulerSiErreur));
                                    });
    CascadeParArticle<mc::IServiceCoefficientGeneral>(l, b->XiCoefficientGeneral()->NumerosArticlesDeMatiereNumero(s),
                                                      kSupprimer);
    CascadeParArticle<mc::IServiceSousMatiere>(l, b->XiSousMatiere()->NumerosArticlesDeMatiereMereNumero(s), kSupprimer);
    Cascade<mc::IServiceService>(l, b->XiService()->NumerosArticlesDeMatiereNumero(s), kSupprimerTableau);
    CascadeParArticle<mc::IServiceRelationMatiereEleve>(l, b->XiRelationMatiereEleve()->NumerosArticlesDeMatiereNumero(s),
                                                        kSupprimer);
    ExecuterEtapeEnAttente(TypeEtapeEnAttente::SupprimerDispensesDeMatiere, *b, l, s);
    ExecuterEtapeEnAttente(TypeEtapeEnAttente::DetacherPunitionsDeMatiere, *b, l, s);
    CascadeParArticle<mc::IServiceRelationMatiereMEF>(
        l, b->XiRelationMatiereMEF()->NumerosArticlesDeMatiereNumero(s),
        kSupprimer);
    // Its timetable correspondences of the subject kind, by its ident.
    Cascade<mc::IServiceCorrespondance>(
        l,
        b->XiCorrespondance()->NumerosArticlesDuGenreEtDIdentVLQ(
            model::assessment::TypeCorrespondanceRessourceZkT::MatiereZkT, table.NumeroEnIdent(s)),
        kSupprimerTableau);
    Cascade<mc::IServiceRelationMetaMatiereEleve>(l, b->XiRelationMetaMatiereEleve()->NumerosArticlesDeMatiereNumero(s),
                                                  kSupprimerTableau);
    CascadeParArticle<mc::IServiceCours>(l, b->XiCours()->NumerosArticlesDeMatiereNumero(s), kSupprimer);
    CascadeParArticle<mc::IServiceHistorique>(l, b->XiHistorique()->NumerosArticlesDeMatiereNumero(s), kSupprimer);
    ExecuterEtapeEnAttente(TypeEtapeEnAttente::SupprimerRelationsMatiereGEPDeMatiere, *b, l, s);
  });
}

TRef<core::IResultat> TServiceMatiere::SupprimerTableau(const TCardinalDynArray& ATableauMatieres, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiQDR), ATableauMatieres, AOption, [&](Cardinal n) { Supprimer(n); });
}

TRef<core::IResultat> TServiceMatiere::SupprimerToutes(TOption AOption) {
  return shared::SupprimerToutes(Table(FBaseXiQDR), AOption, [&](Cardinal n) { Supprimer(n); });
}

}  // namespace services::shared
