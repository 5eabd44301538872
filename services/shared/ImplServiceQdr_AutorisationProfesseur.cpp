#include "services/shared/ImplServiceQdr_AutorisationProfesseur.h"

#include "core/DictionnaireExtensions.h"
#include "model/shared/TableQdr_AutorisationProfesseur.h"
#include "model/shared/TableQdr_Professeur.h"
#include "services/shared/EnregistrementsPersonnels.h"

namespace services::shared {

using model::shared::TypeAutorisationProfesseur;

namespace {
model::shared::TXiAutorisationProfesseur& Table(objectdb::TBaseXi* ABase) {
  return *BaseQdr(ABase).XiAutorisationProfesseur();
}
}  // namespace

TRef<core::IResultat> TServiceAutorisationProfesseur::CreerSurModele(
    const mc::TypeAutorisationProfesseur& AAutorisationProfesseur, Cardinal& ANumeroCree) {
  ANumeroCree =
      shared::CreerSurModele(Table(FBaseXiQDR), LigneQdrDe<TypeAutorisationProfesseur>(AAutorisationProfesseur));
  if (auto crochet = core::TSingletonDictionnaireExtensions::GetExtension<IInitialisationOngletsProfesseur>(
          IInitialisationOngletsProfesseur::IID))
    crochet->InitialiserNonPublieOngletsProfesseur(ANumeroCree);
  return {};
}

TRef<core::IResultat> TServiceAutorisationProfesseur::ModifierSurModele(
    Cardinal ANumeroAutorisationProfesseur, const mc::TypeAutorisationProfesseur& AAutorisationProfesseur) {
  TypeAutorisationProfesseur a = LigneQdrDe<TypeAutorisationProfesseur>(AAutorisationProfesseur);
  Table(FBaseXiQDR).ModifierCS(ANumeroAutorisationProfesseur, a);
  return {};
}

TRef<core::IResultat> TServiceAutorisationProfesseur::ModifierLibelle(Cardinal ANumeroAutorisationProfesseur,
                                                                      const String& ALibelle) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroAutorisationProfesseur,
                            [&](TypeAutorisationProfesseur& a) { a.Libelle = ALibelle; });
  return {};
}

TRef<core::IResultat> TServiceAutorisationProfesseur::Supprimer(Cardinal ANumeroAutorisationProfesseur) {
  const Cardinal n = ANumeroAutorisationProfesseur;
  auto& table = Table(FBaseXiQDR);
  SupprimerArticle(*this, table, n, [&] {
    const Cardinal profil1 = table.NumeroProfil1();
    for (const Cardinal p : BaseQdr(FBaseXiQDR).XiProfesseur()->NumerosArticlesDAutorisationNumero(n))
      mc::Acceder<mc::IServiceProfesseur>(*FListeProxies)->ModifierAutorisation(p, profil1);
  });
  return {};
}

TRef<core::IResultat> TServiceAutorisationProfesseur::SupprimerTableau(
    const core::TCardinalDynArray& ATableauAutorisationsProfesseur, objectdb::TypeOptionOperationTableau AOption) {
  return shared::SupprimerTableau(Table(FBaseXiQDR), ATableauAutorisationsProfesseur, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::shared
