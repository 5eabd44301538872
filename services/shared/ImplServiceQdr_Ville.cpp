#include "services/shared/ImplServiceQdr_Ville.h"

#include "model/queries/Requetes_Etablissement.h"
#include "model/queries/Requetes_Personne.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_Ville.h"
#include "services/shared/LignesContratsQdr.h"
#include "services/shared/ReferencesQdr.h"

namespace services::shared {

using model::shared::TypeVille;

namespace {

model::shared::TXiVille& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiVille(); }

Cardinal CreerVille(model::shared::TXiVille& ATable, TypeVille AVille) {
  if (AVille.Libelle.empty()) LeverResultat<TResultatBaseModificationElementImpossible>();
  return ATable.CreerCS(AVille);
}

}  // namespace

bool TServiceVille::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<IServiceVilleLocal>(this, AIID, AObjet) ||
         TServiceMarvixDe<mc::IServiceVille>::GetInterfacePropre(AIID, AObjet);
}

void TServiceVille::CreerSurModele(const mc::TypeVille& AVille, Cardinal& ANumeroCree) {
  ANumeroCree = CreerVille(Table(FBaseXiQDR), LigneQdrDe<TypeVille>(AVille));
}

void TServiceVille::Creer(const core::String& ALibelle, Cardinal ANumeroDepartement, Cardinal& ANumeroCree) {
  auto& table = Table(FBaseXiQDR);
  TypeVille v;
  table.InitialiserArticle(v);
  v.Libelle = ALibelle;
  v.NumeroDepartement = ANumeroDepartement;
  ANumeroCree = CreerVille(table, v);
}

void TServiceVille::ModifierLibelle(Cardinal ANumeroVille, const core::String& ALibelle) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroVille, [&](TypeVille& v) { v.Libelle = ALibelle; });
}

void TServiceVille::ModifierDepartement(Cardinal ANumeroVille, Cardinal ANumeroDepartement) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroVille, [&](TypeVille& v) { v.NumeroDepartement = ANumeroDepartement; });
}

void TServiceVille::ModifierCodeCommuneInsee(Cardinal ANumeroVille, const core::String& ACodeCommuneInsee) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroVille, [&](TypeVille& v) { v.CodeCommuneInsee = ACodeCommuneInsee; });
}

void TServiceVille::Supprimer(Cardinal ANumeroVille) {
  auto& b = BaseQdr(FBaseXiQDR);
  auto& table = *b.XiVille();
  table.VerifierReference(ANumeroVille, false);
  EnTransaction(*this, [&] {
    const auto* liste = FBaseXiQDR->ListeProxies();
    DetacherTableau<mc::IServiceCoordonnees>(liste ? *liste : *FListeProxies,
                                             b.XiCoordonnees()->NumerosArticlesDeVilleNumero(ANumeroVille),
                                             &mc::IServiceCoordonnees::ModifierNumeroVilleTableau);
    table.DetruireCS(ANumeroVille);
  });
}

bool TServiceVille::CompterReferencesVille(Cardinal ANumeroVille, Cardinal& ANombre1, Cardinal& ANombre2,
                                           Cardinal& ANombre3, Cardinal& ANombre4, Cardinal& ANombreResponsables,
                                           Cardinal& ANombreProfesseurs, Cardinal& ANombrePersonnels,
                                           Cardinal& ANombreInspecteurs, Cardinal& ANombreEtablissements) {
  auto& b = BaseQdr(FBaseXiQDR);
  const auto& personnes = *b.RequetesPersonne();
  ANombre1 = ANombre2 = ANombre3 = ANombre4 = 0;
  ANombreResponsables = static_cast<Cardinal>(personnes.NumerosResponsableDeVilleNumero(ANumeroVille).size());
  ANombreProfesseurs = personnes.NombreProfesseursReferencantsVilleNumero(ANumeroVille);
  ANombrePersonnels = personnes.NombrePersonnelsDeVilleNumero(ANumeroVille);
  ANombreInspecteurs = personnes.NombreInspecteursDeVilleNumero(ANumeroVille);
  ANombreEtablissements = b.RequetesEtablissement()->NombreEtablissementsDeVilleNumero(ANumeroVille);
  return b.XiVille()->EstSupprimable(ANumeroVille);
}

}  // namespace services::shared
