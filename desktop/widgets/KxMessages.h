#pragma once
// The message boxes: information (green band, one "&Fermer", stackable),
// confirmation (rose band, the caller's buttons, shown at once even over
// another message) and the assistant sheet (yellow band, the help
// character). White content on a rounded panel inside a coloured frame.
// An information asked while a message is on screen, or not to be shown at
// once, waits in a first-in first-out queue; the link's idle step shows it
// through AfficherLesMessages. A shown message frees itself once closed
// (a deferred deletion: whoever showed it may still read its last button).
#include "desktop/widgets/KxBoiteDeDialogue.h"

namespace desktop::widgets {

class TKxCustomMessage : public TKxCustomBoiteDeDialogue {
 public:
  void InitialiserMessage(QWidget* AOwner, const TKxBDBoutons& ASerieBoutons, TKxbsSkinData* AKxbsSkinData,
                          const TClasseCadre& AClassOfFrame, const QString& ATitre);
  // Shows the message now, or queues it; false: it frees itself.
  bool Afficher(bool aTraiter) override;
  bool Empilable() const { return FEmpilable; }

  // Shows the oldest waiting message when none is on screen.
  static void AfficherLesMessages();
  static int NombreMessagesAffiches();
  static size_t NombreMessagesEnAttente();

 protected:
  using TKxCustomBoiteDeDialogue::TKxCustomBoiteDeDialogue;
  virtual void InitialiserApparence();
  virtual void InitialiserImage() {}
  virtual void SurAffichage();
  virtual void InitialiserFocus();
  bool FEmpilable = false;
};

// "Information", " - " and the application's name (messages' name with
// APourMessages); the bare word without application information.
QString TitreAvecApplication(const QString& AMot, bool APourMessages);

class TKxMessagesInformations : public TKxCustomMessage {
 public:
  // One "&Fermer", the band's cross shown.
  virtual void CreerMessageInformation(QWidget* AOwner, const QString& ATitre, TKxbsSkinData* AKxbsSkinData,
                                       const TClasseCadre& AClassOfFrame);

 protected:
  using TKxCustomMessage::TKxCustomMessage;
  void InitialiserFocus() override;
};

class TKxCustomInformation : public TKxMessagesInformations {
 protected:
  using TKxMessagesInformations::TKxMessagesInformations;
  void InitialiserApparence() override;
  void InitialiserImage() override;
};

class TKxInformation : public TKxCustomInformation {
 public:
  explicit TKxInformation(QWidget* AOwner);
  TKxInformation(QWidget* AOwner, const TClasseCadre& AClassOfFrame, TKxbsSkinData* AKxbsSkinData);

 protected:
  using TKxCustomInformation::TKxCustomInformation;
};

class TKxcustomConfirmation : public TKxCustomMessage {
 protected:
  using TKxCustomMessage::TKxCustomMessage;
  void InitialiserApparence() override;
  // A missing picture is an installation error: it raises.
  void InitialiserImage() override;
};

class TKxConfirmation : public TKxcustomConfirmation {
 public:
  explicit TKxConfirmation(QWidget* AOwner);
  TKxConfirmation(QWidget* AOwner, const TKxBDBoutons& ASerieBoutons, const TClasseCadre& AClassOfFrame,
                  TKxbsSkinData* AKxbsSkinData);

 protected:
  using TKxcustomConfirmation::TKxcustomConfirmation;
};

class TKxCustomMrFiche : public TKxMessagesInformations {
 protected:
  using TKxMessagesInformations::TKxMessagesInformations;
  void InitialiserApparence() override;
  // Image 3 of "MonsieurFiche" cut in 18 by 18; a missing bitmap raises.
  void InitialiserImage() override;
};

class TKxMrFiche : public TKxCustomMrFiche {
 public:
  explicit TKxMrFiche(QWidget* AOwner);
  TKxMrFiche(QWidget* AOwner, const QString& ATitre, const TClasseCadre& AClassOfFrame, TKxbsSkinData* AKxbsSkinData);

 protected:
  using TKxCustomMrFiche::TKxCustomMrFiche;
};

// The title band colours (RRGGBB).
inline constexpr uint32_t kTitreInformation = 0x99CC99, kTitreConfirmation = 0xCC9999, kTitreMrFiche = 0xFCE477;

}  // namespace desktop::widgets
