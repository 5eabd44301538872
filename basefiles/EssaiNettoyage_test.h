#pragma once
// The cleaning's and the history's tests: a product base of one year (1
// September 2022 to 4 July 2023, trimesters ending 1 December, 15 March and
// 4 July, semesters 1 February and 4 July) registered at rank 0 and current,
// with a proxy list the tests fill with doubles; and a double of the history
// service that carries its writes out on the local table, as the database
// server would, noting each call.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "business/people/CadreObjetsVlq.h"
#include "model/assessment/TableVlq_Historique.h"
#include "model/contracts/ServicesNuls.h"
#include "model/queries/BaseXiVlq.h"
#include "objectdb/LigneNeuve.h"
#include "objectdb/ObjetsReseau.h"

namespace basefiles::essai_nettoyage {

using core::Cardinal;
using core::String;
using core::TDateTime;

TDateTime D(int AAnnee, int AMois, int AJour);

class TBaseAnnee : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A service double under contract I.
  template <class I>
  void Servir(core::IInterface* AService) {
    auto proxy = core::CreerRef<objectdb::TProxyServiceInvocable>(I::IID);
    proxy->SetServiceImpl(core::TRef<core::IInterface>(AService));
    Liste.SetProxy(I::IID, proxy);
  }
  template <class T, class F>
  Cardinal Ligne(T* ATable, F ARemplir) {
    const Cardinal n = objectdb::CreerLigneNeuve(*ATable, ARemplir);
    EXPECT_NE(n, 0u) << "row refused";
    return n;
  }
  Cardinal Classe(const String& ANom, Cardinal ANiveau = 0);
  Cardinal Eleve(const String& ANom);
  Cardinal Appartenance(Cardinal AClasse, Cardinal AEleve, TDateTime ADebut, TDateTime AFin);
  Cardinal Periode(const String& ALibelle, TDateTime ADebut, TDateTime AFin);

  TDateTime Premiere = 0, Derniere = 0;
  objectdb::TListeProxiesServicesInvocables Liste;
  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
};

class THistoriquesEssai : public core::TObjetInterfacable, public model::contracts::TServiceHistoriqueNul {
 public:
  explicit THistoriquesEssai(model::assessment::TXiHistorique* ATable)
      : core::TObjetInterfacable(true), Table(ATable) {}
  model::assessment::TXiHistorique* Table;
  std::vector<std::string> Appels;

  core::TRef<core::IResultat> CreerSurModele(const model::contracts::TypeHistorique& AHistorique,
                                             Cardinal& ANumeroCree) override;
  core::TRef<core::IResultat> Modifier(Cardinal ANumero, const model::contracts::TypeHistorique& AHistorique) override;
  core::TRef<core::IResultat> ModifierIdentPere(Cardinal ANumero, Cardinal AIdentPere) override;
  core::TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ATableau,
                                               objectdb::TypeOptionOperationTableau AOption) override;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<model::contracts::IServiceHistorique>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

}  // namespace basefiles::essai_nettoyage
