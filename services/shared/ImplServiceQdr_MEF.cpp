#include "services/shared/ImplServiceQdr_MEF.h"

#include <cstring>

#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_RelationClasseMEF.h"
#include "model/assessment/TableVlq_RelationMatiereMEF.h"

namespace services::shared {

using M = ms::TypeMEF;

namespace {
// The rows of a link table whose field NumeroMEF holds AMEF, by its record
// description: a link table that does not hold its MEF yet has none.
core::TCardinalDynArray LiensDuMEF(objectdb::TXiClientServeur_* ATable, Cardinal AMEF) {
  core::TCardinalDynArray r;
  if (!ATable) return r;
  const objectdb::TInfoChamp* champ = ATable->GetInfosChamps().GetInfoChamp(u"NumeroMEF");
  if (!champ || champ->FSize != static_cast<core::Integer>(sizeof(Cardinal))) return r;
  for (Cardinal n : *ATable) {
    Cardinal valeur = 0;
    std::memcpy(&valeur, static_cast<const unsigned char*>(ATable->Contenu(n)) + champ->FOffset, sizeof valeur);
    if (valeur == AMEF) r.push_back(n);
  }
  return r;
}
}  // namespace

void TServiceMEF::CreerSurModele(const mc::TypeMEF& AMEF, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(), LigneQdrDe<M>(AMEF));
}

void TServiceMEF::Creer(const String& ACode, const String& ACode2, const String& ALibelle, const String& ALibelleLong,
                        bool ACreationManuelle, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(), [&](M& m) {
    m.Code = ACode;
    m.Code2 = ACode2;
    m.Libelle = ALibelle;
    m.LibelleLong = ALibelleLong;
    m.CreationManuelle = ACreationManuelle;
  });
}

void TServiceMEF::ModifierLibelleLong(Cardinal ANumeroMEF, const String& ALibelleLong) {
  ModifierArticle(Table(), ANumeroMEF, [&](M& m) { m.LibelleLong = ALibelleLong; });
}

void TServiceMEF::ModifierNiveau(Cardinal ANumeroMEF, Cardinal ANumeroNiveau) {
  VerifierReference(*BaseQdr(FBaseXiQDR).XiNiveau(), ANumeroNiveau, true);
  M m = Table().Get(ANumeroMEF);
  m.NumeroNiveau = ANumeroNiveau;
  EnTransaction(*this, [&] { Table().ModifierCS(ANumeroMEF, m); });
}

TRef<core::IResultat> TServiceMEF::ModifierNiveauTableau(const core::TCardinalDynArray& ATableauMEF,
                                                         Cardinal ANumeroNiveau, TypeOptionOperationTableau AOption) {
  return ModifierTableau(Table(), ATableauMEF, AOption, [&](Cardinal n) { ModifierNiveau(n, ANumeroNiveau); });
}

void TServiceMEF::ModifierMEFGEP(Cardinal ANumeroMEF, Cardinal ANumeroMEFGEP) {
  VerifierReference(*BaseQdr(FBaseXiQDR).XiMEFGEP(), ANumeroMEFGEP, true);
  ModifierArticle(Table(), ANumeroMEF, [&](M& m) { m.NumeroMEFGEP = ANumeroMEFGEP; });
}

TRef<core::IResultat> TServiceMEF::ModifierMEFGEPTableau(const core::TCardinalDynArray& ATableauMEF,
                                                         Cardinal ANumeroMEFGEP, TypeOptionOperationTableau AOption) {
  return ModifierTableau(Table(), ATableauMEF, AOption, [&](Cardinal n) { ModifierMEFGEP(n, ANumeroMEFGEP); });
}

void TServiceMEF::ModifierEffectifParClasse(Cardinal ANumeroMEF, Cardinal AEffectifParClasse) {
  ModifierArticle(Table(), ANumeroMEF, [&](M& m) { m.EffectifParClasse = AEffectifParClasse; });
}

TRef<core::IResultat> TServiceMEF::ModifierEffectifParClasseTableau(const core::TCardinalDynArray& ATableauMEF,
                                                                    Cardinal AEffectifParClasse,
                                                                    TypeOptionOperationTableau AOption) {
  return ModifierTableau(Table(), ATableauMEF, AOption,
                         [&](Cardinal n) { ModifierEffectifParClasse(n, AEffectifParClasse); });
}

void TServiceMEF::ModifierEffectifMEF(Cardinal ANumeroMEF, Cardinal AEffectifMEF) {
  EnTransaction(*this, [&] { ModifierArticle(Table(), ANumeroMEF, [&](M& m) { m.EffectifMEF = AEffectifMEF; }); });
}

TRef<core::IResultat> TServiceMEF::ModifierEffectifMEFTableau(const core::TCardinalDynArray& ATableauMEF,
                                                              Cardinal AEffectifMEF,
                                                              TypeOptionOperationTableau AOption) {
  return ModifierTableau(Table(), ATableauMEF, AOption, [&](Cardinal n) { ModifierEffectifMEF(n, AEffectifMEF); });
}

void TServiceMEF::ModifierCode(Cardinal ANumeroMEF, const String& ACode) {
  ModifierArticle(Table(), ANumeroMEF, [&](M& m) { m.Code = ACode; });
}

void TServiceMEF::ModifierCode2(Cardinal ANumeroMEF, const String& ACode2) {
  ModifierArticle(Table(), ANumeroMEF, [&](M& m) { m.Code2 = ACode2; });
}

TRef<core::IResultat> TServiceMEF::ModifierMatricule(Cardinal ANumeroMEF, const String& AMatricule) {
  ModifierArticle(Table(), ANumeroMEF, [&](M& m) { m.Matricule = AMatricule; });
  return {};
}

void TServiceMEF::Supprimer(Cardinal ANumeroMEF) {
  VerifierReference(Table(), ANumeroMEF, false);
  namespace ma = model::assessment;
  EnTransaction(*this, [&] {
    const core::TCardinalDynArray liensMatieres =
        LiensDuMEF(FBaseXiQDR->GetTable<ma::TXiRelationMatiereMEF>(), ANumeroMEF);
    if (!liensMatieres.empty()) {
      auto service = mc::GetServiceRelationMatiereMEF(*FListeProxies);
      for (Cardinal n : liensMatieres) LeverSiErreur(service->Supprimer(n));
    }
    const core::TCardinalDynArray liensClasses =
        LiensDuMEF(FBaseXiQDR->GetTable<ma::TXiRelationClasseMEF>(), ANumeroMEF);
    if (!liensClasses.empty()) {
      auto service = mc::GetServiceRelationClasseMEF(*FListeProxies);
      for (Cardinal n : liensClasses) LeverSiErreur(service->Supprimer(n));
    }
    if (ma::TXiEleve* eleves = FBaseXiQDR->GetTable<ma::TXiEleve>()) {
      const core::TCardinalDynArray concernes = eleves->NumerosArticlesDeMEFNumero(
          ANumeroMEF, {ma::TypeGenreAnnee::IA_Precedente, ma::TypeGenreAnnee::IA_Encours});
      if (!concernes.empty()) {
        auto service = mc::GetServiceEleve(*FListeProxies);
        for (Cardinal n : concernes) {
          ma::TypeEleve e = eleves->Get(n);
          for (ma::TypeInfoAnnee& annee : e.InfoAnnees.Elements)
            if (annee.NumeroMEF == ANumeroMEF) annee.NumeroMEF = 0;
          LeverSiErreur(service->Modifier(n, reinterpret_cast<const mc::TypeEleve&>(e), false));
        }
      }
    }
    Table().DetruireCS(ANumeroMEF);
  });
}

TRef<core::IResultat> TServiceMEF::SupprimerTableau(const core::TCardinalDynArray& ATableauMEF,
                                                    TypeOptionOperationTableau AOption) {
  return shared::SupprimerTableau(Table(), ATableauMEF, AOption, [&](Cardinal n) { Supprimer(n); });
}

}  // namespace services::shared
