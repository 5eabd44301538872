#pragma once
// The skinned login dialog: a login and a password checked against the
// users base, three failed attempts at most. The login is encoded trimmed
// and in upper case, the password in upper case; the connected-user manager
// compares the clear texts. Nothing typed is ever traced.
//
// With the command-line switch "autologin" the dialog is never shown: the
// fields are used as they stand, and an empty login then counts as a failed
// attempt (so that the rounds cannot spin).
#include <QLabel>
#include <QLineEdit>
#include <functional>

#include "desktop/widgets/KxFormArrondie.h"
#include "core/Types.h"

namespace desktop::widgets {
class TKxbsSkinButton;
}

namespace desktop::screens {

// Why a login was refused besides the users-base causes: the user is not
// assigned to the connected server profile.
inline constexpr core::Integer kCauseHorsProfilServeur = 8;

class TPasswordDlgSkinee : public desktop::widgets::TKxSkinFormArrondie {
 public:
  explicit TPasswordDlgSkinee(QWidget* AOwner = nullptr);

  // The accepted user's Ident; 0 when abandoned or after three failures.
  // ANumeroUtilisateur: the article number of the user found (0 first).
  core::Cardinal LoginDialog(const core::String& ATitre, const core::String& aUserName, const core::String& aPassword,
                             core::Cardinal& ANumeroUtilisateur, bool aUniquementPourMotDePasse,
                             bool aMemoriserDernierLoginSaisi, bool aIgnorerIdentProfilServeur);

  bool UniquementPourMotDePasse() const { return FUniquementPourMotDePasse; }

  // How LoginDialog shows the dialog modally (exec by default); tests
  // replace it to act as the user.
  using TAfficherModal = std::function<int(TPasswordDlgSkinee& ADialogue)>;
  static TAfficherModal& AfficherModal();
  // Whether the command line carries "autologin" (the process's arguments
  // by default).
  static std::function<bool()>& AutoLogin();

  QLabel* Label2 = nullptr;  // login
  QLabel* Label1 = nullptr;  // password
  QLineEdit* EditLogin = nullptr;
  QLineEdit* EditMotDePasse = nullptr;
  desktop::widgets::TKxbsSkinButton* OKBtn = nullptr;
  desktop::widgets::TKxbsSkinButton* CancelBtn = nullptr;

 protected:
  bool ConstruireContenu() override;
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* AObjet, QEvent* e) override;

 private:
  // The focus as a click at the centre of the field, once the dialog shows.
  void DonnerFocus(QWidget* AChamp);
  void OKBtnClick();

  bool FUniquementPourMotDePasse = false;
};

}  // namespace desktop::screens
