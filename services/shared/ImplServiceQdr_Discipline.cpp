#include "services/shared/ImplServiceQdr_Discipline.h"

#include "model/assessment/TableVlq_RelationInspecteurDiscipline.h"
#include "model/queries/BaseXiVlq.h"
#include "model/shared/TableQdr_Discipline.h"
#include "model/shared/TableQdr_DisciplineGEP.h"
#include "model/shared/TableQdr_Professeur.h"
#include "services/shared/EnregistrementsPersonnels.h"

namespace services::shared {

using model::shared::TypeDiscipline;

namespace {

model::shared::TXiDiscipline& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiDiscipline(); }
// The inspector links sit in the product tables: none in another base.
model::assessment::TXiRelationInspecteurDiscipline* Relations(objectdb::TBaseXi* ABase) {
  auto* vlq = dynamic_cast<model::queries::TBaseXiVlq*>(ABase);
  return vlq ? vlq->XiRelationInspecteurDiscipline() : nullptr;
}

}  // namespace

bool TServiceDiscipline::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<IServiceDisciplineLocal>(this, AIID, AObjet) ||
         TServiceMarvixDe<mc::IServiceDiscipline>::GetInterfacePropre(AIID, AObjet);
}

TRef<core::IResultat> TServiceDiscipline::CreerSurModele(const mc::TypeDiscipline& ADiscipline, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneQdrDe<TypeDiscipline>(ADiscipline));
  return {};
}

TRef<core::IResultat> TServiceDiscipline::Creer(const String& ANom, const String& ALibelle, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeDiscipline& d) {
    d.Nom = ANom;
    d.Libelle = ALibelle;
  });
  return {};
}

TRef<core::IResultat> TServiceDiscipline::ModifierNom(Cardinal ANumeroDiscipline, const String& ANom) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroDiscipline, [&](TypeDiscipline& d) { d.Nom = ANom; });
  return {};
}

TRef<core::IResultat> TServiceDiscipline::ModifierDisciplineGEP(Cardinal ANumeroDiscipline,
                                                                Cardinal ANumeroDisciplineGEP) {
  BaseQdr(FBaseXiQDR).XiDisciplineGEP()->VerifierReference(ANumeroDisciplineGEP, true);
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroDiscipline,
                            [&](TypeDiscipline& d) { d.NumeroDisciplineGEP = ANumeroDisciplineGEP; });
  return {};
}

TRef<core::IResultat> TServiceDiscipline::ModifierDisciplineGEPTableau(const core::TCardinalDynArray& ATableauDisciplines,
                                                                       Cardinal ANumeroDisciplineGEP, TOption AOption) {
  return ModifierTableau(Table(FBaseXiQDR), ATableauDisciplines, AOption,
                         [&](Cardinal n) { return ModifierDisciplineGEP(n, ANumeroDisciplineGEP); });
}

TRef<core::IResultat> TServiceDiscipline::ModifierLibelle(Cardinal ANumeroDiscipline, const String& ALibelle) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroDiscipline, [&](TypeDiscipline& d) { d.Libelle = ALibelle; });
  return {};
}

bool TServiceDiscipline::EstSupprimableEtInutilisee(Cardinal ANumeroDiscipline) {
  const Cardinal n = ANumeroDiscipline;
  auto& profs = *BaseQdr(FBaseXiQDR).XiProfesseur();
  if (!Table(FBaseXiQDR).EstSupprimable(n)) return false;
  if (!profs.NumerosArticlesDeDisciplineNumero(n).empty() || !profs.NumerosArticlesDeDisciplineRecrutNumero(n).empty())
    return false;
  auto* relations = Relations(FBaseXiQDR);
  return !relations || relations->NumerosArticlesDeDisciplineNumero(n).empty();
}

TRef<core::IResultat> TServiceDiscipline::SupprimerNonUtilisees(TOption AOption) {
  auto& table = Table(FBaseXiQDR);
  core::TCardinalDynArray inutilisees;
  for (const Cardinal n : table.IndexParNom()->NumerosArticles())
    if (EstSupprimableEtInutilisee(n)) inutilisees.push_back(n);
  return shared::SupprimerTableau(table, inutilisees, AOption, [&](Cardinal n) { return Supprimer(n); });
}

TRef<core::IResultat> TServiceDiscipline::Supprimer(Cardinal ANumeroDiscipline) {
  const Cardinal n = ANumeroDiscipline;
  auto& table = Table(FBaseXiQDR);
  table.VerifierReference(n, false);
  SupprimerArticle(*this, table, n, [&] {
    const auto& l = *FListeProxies;
    auto& profs = *BaseQdr(FBaseXiQDR).XiProfesseur();
    constexpr auto kAnnuler = objectdb::TypeOptionOperationTableau::OOT_AnnulerSiErreur;
    if (const auto t = profs.NumerosArticlesDeDisciplineNumero(n); !t.empty())
      LeverSiErreur(mc::Acceder<mc::IServiceProfesseur>(l)->ModifierDisciplineTableau(t, 0, kAnnuler));
    if (const auto t = profs.NumerosArticlesDeDisciplineRecrutNumero(n); !t.empty())
      LeverSiErreur(mc::Acceder<mc::IServiceProfesseur>(l)->ModifierDisciplineRecrutTableau(t, 0, kAnnuler));
    if (auto* relations = Relations(FBaseXiQDR))
      if (const auto r = relations->NumerosArticlesDeDisciplineNumero(n); !r.empty())
        LeverSiErreur(mc::Acceder<mc::IServiceRelationInspecteurDiscipline>(l)->SupprimerTableau(r, kAnnuler));
  });
  return {};
}

TRef<core::IResultat> TServiceDiscipline::SupprimerTableau(const core::TCardinalDynArray& ATableauDisciplines,
                                                           TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiQDR), ATableauDisciplines, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::shared
