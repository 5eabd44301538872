#pragma once
// The pedagogical inspectors' service. Every inspector is created with a
// login record of its own (product login, academy connection) made here
// when the record given names none; a CAS identity is only ever made by
// the CAS setters. Deleting an inspector first removes its web statistics
// and discipline links, leaves its teachers without inspector and lets the
// letter and SMS services forget it, then deletes its contact row and both
// login records with it.
//
// The CAS login arrives as the hexadecimal text of its encoded bytes: a text
// of the wrong length or with a non-hexadecimal digit is refused before
// anything is written, and no error text repeats it. The contract registers
// only when the list holds none yet; the local-only interface always.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

using core::String;
using core::TRef;
namespace mc = model::contracts;

// Reached only in this process.
struct IServiceInspecteurPedagogiqueLocal : virtual core::IInterface {
  static constexpr TGUID IID = mc::kGuidServiceInspecteurPedagogiqueLocal;
  // The table's answer; AUtilise is always false, AProtege its opposite.
  virtual bool EstSupprimableInspecteur(Cardinal ANumeroInspecteurPedagogique, bool& AUtilise, bool& AProtege) = 0;
};

class TServiceInspecteurPedagogique : public TServiceMarvixDe<mc::IServiceInspecteurPedagogique>,
                                      public virtual IServiceInspecteurPedagogiqueLocal {
 public:
  using TServiceMarvixDe<mc::IServiceInspecteurPedagogique>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;

  // The login record is made first when the given number names none; a CAS
  // number naming none becomes 0. Both rows are created in one transaction.
  [[nodiscard]] TRef<core::IResultat> CreerSurModele(const mc::TypeInspecteurPedagogique& AInspecteurPedagogique,
                                                     Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> CreerSurModeleAvecCoordonnees(const mc::TypeInspecteurPedagogique& AInspecteurPedagogique,
                                                                    const mc::TypeCoordonnees& ACoordonnees,
                                                                    Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> Creer(const String& ANom, const String& APrenom, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> ModifierCivilite(Cardinal ANumeroInspecteurPedagogique, Cardinal ANumeroCivilite) override;
  [[nodiscard]] TRef<core::IResultat> ModifierCiviliteTableau(const TNumeros& ATableauInspecteurPedagogique, Cardinal ANumeroCivilite,
                                                              TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierNom(Cardinal ANumeroInspecteurPedagogique, const String& ANom) override;
  [[nodiscard]] TRef<core::IResultat> ModifierPrenom(Cardinal ANumeroInspecteurPedagogique, const String& APrenom) override;
  // The inspector's contact row is rewritten, or made when it has none.
  [[nodiscard]] TRef<core::IResultat> ModifierCoordonnees(Cardinal ANumeroInspecteurPedagogique,
                                                          const mc::TypeCoordonnees& ACoordonnees) override;
  // Refused (TResultatBaseModificationImpossible) when the inspector has no
  // login record.
  [[nodiscard]] TRef<core::IResultat> ModifierAuthentifiant(Cardinal ANumeroInspecteurPedagogique,
                                                            const mc::TypeAuthentifiant& AAuthentifiant,
                                                            bool AActualiserDate) override;
  // The CAS record is rewritten, or made from the record given.
  [[nodiscard]] TRef<core::IResultat> ModifierAuthentifiantCAS(Cardinal ANumeroInspecteurPedagogique,
                                                               const mc::TypeAuthentifiant& AAuthentifiantCAS,
                                                               bool AActualiserDate) override;
  [[nodiscard]] TRef<core::IResultat> ModifierLoginCAS(Cardinal ANumeroInspecteurPedagogique, const String& ALoginCAS) override;
  // The product login computed in AMode; the password's date is kept.
  [[nodiscard]] TRef<core::IResultat> ModifierLoginSelonModeTableau(const TNumeros& ATableauInspecteurPedagogique,
                                                                    mc::TypeModeCalculLogin AMode, TOption AOption) override;
  // A fresh six-character password; its date becomes now.
  [[nodiscard]] TRef<core::IResultat> AffecterMotDePasseAleatoireTableau(const TNumeros& ATableauInspecteurPedagogique,
                                                                         TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumeroInspecteurPedagogique) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const TNumeros& ATableauInspecteurPedagogique, TOption AOption) override;
  bool EstSupprimableInspecteur(Cardinal ANumeroInspecteurPedagogique, bool& AUtilise, bool& AProtege) override;

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;

 private:
  // For each inspector: its login record read, changed by AChanger, written
  // back by ModifierAuthentifiant.
  template <class F>
  [[nodiscard]] TRef<core::IResultat> ModifierLoginParInspecteur(const TNumeros& ANumeros, TOption AOption, bool AActualiserDate,
                                                                 F&& AChanger);
};

}  // namespace services::shared
