#pragma once
// A skinned list of IPv4 addresses kept by a manager (the privileged
// addresses, the allowed CAS relays): one column, a creation row while
// editable, the cell edit that checks and normalises an address before the
// manager adds or replaces it, deletion of the first selected row from the
// keys, the bin button and the context menu, and the ghost text. The list
// shows a copy of the manager's sorted addresses, reloaded after each change.
#include <QString>
#include <functional>
#include <vector>

#include "desktop/widgets/KxSkinListe.h"
#include "desktop/widgets/Saisies.h"
#include "core/Types.h"

namespace desktop::screens {

// The manager's side; Ajouter and Modifier answer the new position in the
// sorted list, -1 when the address is already listed (or the old one gone).
struct TypeSourceAdressesIP {
  std::function<std::vector<core::String>()> Lire;
  std::function<core::Integer(const core::String& AAdresse)> Ajouter;
  std::function<core::Integer(const core::String& AAncienne, const core::String& ANouvelle)> Modifier;
  std::function<void(const core::String& AAdresse)> Supprimer;
};

class TListeAdressesIP {
 public:
  // AListe lies in APanel, whose width less the right panel and the border
  // gives the column's. ATest ends the cell edit; AGrasHorsSelection draws
  // unselected addresses in bold.
  TListeAdressesIP(desktop::widgets::TKxSkinListe& AListe, const QWidget& APanel, const core::String& ANomColonne,
                   TypeSourceAdressesIP ASource, desktop::widgets::TypeFctTestToucheDeValidation ATest,
                   bool AGrasHorsSelection);

  // Editable: creation, deletion and modification with the creation row;
  // otherwise read only without selection. The list is hidden meanwhile.
  void Actualiser(bool AEditable);
  // The manager's addresses again, nothing selected.
  void Recharger();
  // The bin button enabled, and its hint set, exactly when a row is selected.
  void GererBoutonPoubelle();
  // The address typed for ANumeroLigne (0: the creation row, else the
  // address's 1-based number) as a cell edit accepts it; false, after a beep
  // and the message, when it does not parse or is already listed.
  bool ValiderAdresse(core::Integer ANumeroLigne, const core::String& ATexte);
  // Removes the first selected address.
  void SupprimerSelection();
  // The context menu's entries for the current selection (before opening).
  void ConstruireMenu();

  const std::vector<core::String>& Adresses() const { return FAdresses; }
  static QString HintPoubelle();

  // Runs after the addresses were reloaded.
  std::function<void()> SurRechargement;

 private:
  void Dessiner(core::Integer ARow, const platform::TRect& ARect, bool ATitre);
  void Editer(core::Integer ARow, desktop::rules::TypeToucheDeValidation& ATouche);
  const core::String* Adresse(core::Integer ARow) const;

  desktop::widgets::TKxSkinListe& FListe;
  TypeSourceAdressesIP FSource;
  desktop::widgets::TypeFctTestToucheDeValidation FTest;
  bool FGrasHorsSelection;
  std::vector<core::String> FAdresses;
};

}  // namespace desktop::screens
