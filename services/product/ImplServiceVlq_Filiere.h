#pragma once
// Streams, families of elements and families of generic comments. The
// built-in streams can be neither modified nor deleted; deleting a stream
// takes it from its classes (through the class service, nothing else of
// them changed), a family its sub-families, a comment family its comments,
// each deletion in one transaction.
#include "model/contracts/Contrats.h"
#include "services/product/LignesContrats.h"

namespace services::product {

using core::String;
using core::TRef;

class TServiceFiliere : public TServiceVlqDe<model::contracts::IServiceFiliere> {
 public:
  using TServiceVlqDe<model::contracts::IServiceFiliere>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;

  [[nodiscard]] TRef<core::IResultat> CreerSurModele(const model::contracts::TypeFiliere& AFiliere, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> Creer(model::contracts::TypeGenreFiliere AGenre, const String& ALibelleCourt,
                                            const String& ALibelleLong, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> Modifier(Cardinal ANumeroFiliere, const model::contracts::TypeFiliere& AFiliere) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumeroFiliere) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const TNumeros& ATableauFilieres, TOption AOption) override;
};

class TServiceFamille : public TServiceVlqDe<model::contracts::IServiceFamille> {
 public:
  using TServiceVlqDe<model::contracts::IServiceFamille>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;

  [[nodiscard]] TRef<core::IResultat> CreerSurModele(const model::contracts::TypeFamille& AFamille, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> Creer(model::contracts::TypeGenreFamille AGenreFamille, const String& ANom,
                                            Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> ModifierNom(Cardinal ANumeroFamille, const String& ANom) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumeroFamille) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const TNumeros& ATableauFamilles, TOption AOption) override;
};

class TServiceFamilleGenerique : public TServiceVlqDe<model::contracts::IServiceFamilleGenerique> {
 public:
  using TServiceVlqDe<model::contracts::IServiceFamilleGenerique>::TServiceDe;

  [[nodiscard]] TRef<core::IResultat> CreerSurModele(const model::contracts::TypeFamilleGenerique& AFamille,
                                                     Cardinal& ANumeroCree) override;
  // Teacher 0 makes a family shared by all.
  [[nodiscard]] TRef<core::IResultat> Creer(model::contracts::TypeGenreFamilleGenerique AGenre, const String& ALibelle,
                                            Cardinal ANumeroProfesseur, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> ModifierLibelle(Cardinal ANumeroFamilleGenerique, const String& ALibelle) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumeroFamilleGenerique) override;
};

}  // namespace services::product
