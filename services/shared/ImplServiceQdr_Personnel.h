#pragma once
// The staff service: every write to the staff table and the rows a member
// owns (a contact row, a web account and a CAS account). A new member gets
// a web account (initial login from the names, initial password of the web
// kind) and no CAS account; a creation runs in a transaction of its own
// (nested in the caller's), so a row refused by the table (same name and
// first name) leaves no account behind.
//
// Deleting a member detaches him from the product rows that name him
// through their services, lets the letter and SMS services forget him, and
// then destroys his row, his contact row and both accounts in the same
// transaction: a deleted member keeps no login. A cascade over no rows
// makes no call.
//
// The CAS login arrives as the hexadecimal text of its encoded bytes,
// refused before anything is written when malformed; passwords arrive
// encoded, and none is ever returned.
#include <functional>
#include <utility>

#include "model/contracts/Contrats.h"
#include "model/shared/TableQdr_Personnel.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

// Follow-ups of a staff member's deletion over product rows whose tables do
// not hold the field naming him yet (the punishments' requesters, the
// schedules' and postponements' supervisors, the communications, discipline
// files, sanctions and absence follow-ups): each lookup is empty, and the
// deletion makes no call for it, until its table's work installs it.
struct TRecherchesSuppressionPersonnel {
  using TRecherche = std::function<core::TCardinalDynArray(objectdb::TBaseXi& ABase, Cardinal ANumeroPersonnel)>;
  // The absence follow-ups he sent, then those he answered: one walk of a
  // table that no index leads by either.
  using TRechercheSuivis = std::function<std::pair<core::TCardinalDynArray, core::TCardinalDynArray>(
      objectdb::TBaseXi& ABase, Cardinal ANumeroPersonnel)>;
  TRecherche Communications, Dossiers, ProgrammationsPunitionSurveillees, PunitionsDemandees, ReportsPunitionSurveilles,
      Sanctions;
  TRechercheSuivis SuivisAbsence;
};
// The process's lookups; a test restores them with Reinitialiser.
TRecherchesSuppressionPersonnel& RecherchesSuppressionPersonnel();
void ReinitialiserRecherchesSuppressionPersonnel();

class TServicePersonnel : public TServiceMarvixDe<mc::IServicePersonnel> {
 public:
  using TServiceMarvixDe<mc::IServicePersonnel>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;

  model::shared::TXiPersonnel& Table() const { return *BaseQdr(FBaseXiQDR).XiPersonnel(); }

  [[nodiscard]] TRef<core::IResultat> Creer(const String& ANom, const String& APrenom, Cardinal& ANumeroCree) override;
  // An authentication number naming no row is replaced by a new web
  // account; the CAS number is stored as given. An origin outside its type
  // raises "Valeur hors limites".
  [[nodiscard]] TRef<core::IResultat> CreerEntierement(mc::TypeOrigineCreationPersonnel AOrigineCreation, const String& ANom,
                                                       const String& APrenom, Cardinal ANumeroCivilite, Cardinal ANumeroFonction,
                                                       Cardinal ANumeroAuthentifiant, Cardinal ANumeroAuthentifiantCAS,
                                                       Cardinal ANumeroCoordonnees, Cardinal ANumeroAutorisation,
                                                       bool AAutoriseSanction, bool APresidentConseil,
                                                       bool ADestinataireInfosGenerales, bool ADestinataireInfosParent,
                                                       bool AEstExtrait, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> ModifierCivilite(Cardinal ANumeroPersonnel, Cardinal ANumeroCivilite) override;
  [[nodiscard]] TRef<core::IResultat> ModifierCiviliteTableau(const TNumeros& ATableauPersonnel, Cardinal ANumeroCivilite,
                                                              TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierNom(Cardinal ANumeroPersonnel, const String& ANom) override;
  [[nodiscard]] TRef<core::IResultat> ModifierPrenom(Cardinal ANumeroPersonnel, const String& APrenom) override;
  // A management function also lets the member give sanctions; leaving it
  // keeps that right.
  [[nodiscard]] TRef<core::IResultat> ModifierFonction(Cardinal ANumeroPersonnel, Cardinal ANumeroFonction) override;
  [[nodiscard]] TRef<core::IResultat> ModifierFonctionTableau(const TNumeros& ATableauPersonnel, Cardinal ANumeroFonction,
                                                              TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAutorisation(Cardinal ANumeroPersonnel, Cardinal ANumeroAutorisation) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAutorisationTableau(const TNumeros& ATableauPersonnel, Cardinal ANumeroAutorisation,
                                                                  TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAutoriseSanction(Cardinal ANumeroPersonnel, bool AAutoriseSanction) override;
  [[nodiscard]] TRef<core::IResultat> ModifierPresidentConseil(Cardinal ANumeroPersonnel, bool APresidentConseil) override;
  // The member's contact row is rewritten, or made when he has none.
  [[nodiscard]] TRef<core::IResultat> ModifierCoordonnees(Cardinal ANumeroPersonnel, const mc::TypeCoordonnees& ACoordonnees) override;
  // "Modification impossible" for a member without web account.
  [[nodiscard]] TRef<core::IResultat> ModifierAuthentifiant(Cardinal ANumeroPersonnel, const mc::TypeAuthentifiant& AAuthentifiant,
                                                            bool AActualiserDate) override;
  // The CAS account is rewritten, or made from the record given.
  [[nodiscard]] TRef<core::IResultat> ModifierAuthentifiantCAS(Cardinal ANumeroPersonnel,
                                                               const mc::TypeAuthentifiant& AAuthentifiantCAS,
                                                               bool AActualiserDate) override;
  [[nodiscard]] TRef<core::IResultat> ModifierLoginCAS(Cardinal ANumeroPersonnel, const String& ALoginCAS) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDestinataireInfosGenerales(Cardinal ANumeroPersonnel,
                                                                         bool ADestinataireInfosGenerales) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDestinataireInfosParent(Cardinal ANumeroPersonnel,
                                                                      bool ADestinataireInfosParent) override;
  [[nodiscard]] TRef<core::IResultat> ModifierLoginSelonModeTableau(const TNumeros& ATableauPersonnel, mc::TypeModeCalculLogin AMode,
                                                                    TOption AOption) override;
  // A new random password of 6 characters for each member, its change dated.
  [[nodiscard]] TRef<core::IResultat> AffecterMotDePasseAleatoireTableau(const TNumeros& ATableauPersonnel,
                                                                         TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumeroPersonnel) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const TNumeros& ATableauPersonnels, TOption AOption) override;

 private:
  using TPersonnel = model::shared::TypePersonnel;
  // The web account when the record names none, then the row; no
  // transaction of its own.
  Cardinal CreerPersonnel(TPersonnel& APersonnel);
  template <class F>
  [[nodiscard]] TRef<core::IResultat> Ecrire(Cardinal ANumero, F&& AChanger);
  template <class F>
  [[nodiscard]] TRef<core::IResultat> ModifierAuthentifiantParPersonnel(const TNumeros& ANumeros, TOption AOption,
                                                                        bool AActualiserDate, F&& AChanger);
};

}  // namespace services::shared
