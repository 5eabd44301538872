#include "services/shared/ImplServiceQdr_Departement.h"

#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_Ville.h"
#include "services/shared/ReferencesQdr.h"

namespace services::shared {

using model::shared::TypeCoordonnees;
using model::shared::TypeDepartement;
using model::shared::TypeVille;

namespace {

model::shared::TXiDepartement& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiDepartement(); }

}  // namespace

TServiceDepartement::TRes TServiceDepartement::CreerSurModele(const mc::TypeDepartement& ADepartement,
                                                              Cardinal& ANumeroCree) {
  TypeDepartement d = LigneDe<TypeDepartement>(ADepartement);
  model::shared::NormaliserCodeDepartement(d.Code);
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), d);
  return {};
}

TServiceDepartement::TRes TServiceDepartement::Creer(const core::String& ACode, const core::String& ALibelle,
                                                     Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeDepartement& d) {
    d.Code = ACode;
    model::shared::NormaliserCodeDepartement(d.Code);
    d.Libelle = ALibelle;
  });
  return {};
}

TServiceDepartement::TRes TServiceDepartement::Modifier(Cardinal ANumeroDepartement,
                                                        const mc::TypeDepartement& ADepartement) {
  ModifierEnregistrement(Table(FBaseXiQDR), ANumeroDepartement, LigneDe<TypeDepartement>(ADepartement));
  return {};
}

TServiceDepartement::TRes TServiceDepartement::ModifierCode(Cardinal ANumeroDepartement, const core::String& ACode) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroDepartement, [&](TypeDepartement& d) { d.Code = ACode; });
  return {};
}

TServiceDepartement::TRes TServiceDepartement::ModifierLibelle(Cardinal ANumeroDepartement,
                                                               const core::String& ALibelle) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroDepartement, [&](TypeDepartement& d) { d.Libelle = ALibelle; });
  return {};
}

TServiceDepartement::TRes TServiceDepartement::Supprimer(Cardinal ANumeroDepartement) {
  const Cardinal n = ANumeroDepartement;
  auto& table = Table(FBaseXiQDR);
  table.VerifierReference(n, false);
  EnTransaction(*this, [&] {
    const auto& l = *FListeProxies;
    auto& b = BaseQdr(FBaseXiQDR);
    auto& villes = *b.XiVille();
    auto& coordonnees = *b.XiCoordonnees();
    for (const Cardinal v : LignesQuiNomment(villes, &TypeVille::NumeroDepartement, n)) {
      const Cardinal homonyme = villes.NumeroArticleDeLibelleEtDepartement(villes.Get(v).Libelle, 0);
      if (!homonyme) {
        mc::Acceder<mc::IServiceVille>(l)->ModifierDepartement(v, 0);
        continue;
      }
      if (const auto t = LignesQuiNomment(coordonnees, &TypeCoordonnees::NumeroVille, v); !t.empty())
        if (const auto r = mc::Acceder<mc::IServiceCoordonnees>(l)->ModifierNumeroVilleTableau(t, homonyme, kAnnulerSiErreur);
            r && r->GetEstUneErreur())
          r->DeclencherException();
      mc::Acceder<mc::IServiceVille>(l)->Supprimer(v);
    }
    DetacherTableau<mc::IServiceCoordonnees>(l, LignesQuiNomment(coordonnees, &TypeCoordonnees::NumeroDepartement, n),
                                             &mc::IServiceCoordonnees::ModifierNumeroDepartementTableau);
    if (auto* vlq = BaseVlqDe(FBaseXiQDR))
      ExecuterEtapeEnAttente(TypeEtapeEnAttente::DetacherLieuxDeDepartement, *vlq, l, n);
    table.DetruireCS(n);
  });
  return {};
}

TServiceDepartement::TRes TServiceDepartement::SupprimerTableau(const core::TCardinalDynArray& ATableauDepartements,
                                                                TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiQDR), ATableauDepartements, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::shared
