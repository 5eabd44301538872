#pragma once
// The frame of the system's message boxes: a bold heading, the message
// text, a second heading with a question, a list of check boxes, radio
// buttons and push buttons added by name, and one check box at the bottom.
// Its width is fixed; its height follows the content between a minimum and
// a maximum, with a scroll bar beyond the maximum.
#include <QLabel>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "desktop/widgets/KxCheckBox.h"
#include "desktop/widgets/KxFrame.h"
#include "desktop/widgets/KxbsSkinCtrls.h"

namespace desktop::widgets {

class TKxbsSkinButton;

class TFrameNCheckBox : public TKxFrame {
 public:
  explicit TFrameNCheckBox(QWidget* AParent = nullptr);
  ~TFrameNCheckBox() override;
  bool ChargerDepuisRessource() override { return true; }

  const QString& TitreMessage() const { return FTitreMessage; }
  const QString& TexteMessage() const { return FMessage; }
  const QString& TitreQuestion() const { return FTitreQuestion; }
  const QString& TexteQuestion() const { return FMessageQuestion; }
  const QString& TexteCheckBoxBas() const { return FTexteCheckBoxBas; }
  void SetTitreMessage(const QString& ATexte) { ChangerTexte(FTitreMessage, ATexte); }
  void SetTexteMessage(const QString& ATexte) { ChangerTexte(FMessage, ATexte); }
  void SetTitreQuestion(const QString& ATexte) { ChangerTexte(FTitreQuestion, ATexte); }
  void SetTexteQuestion(const QString& ATexte) { ChangerTexte(FMessageQuestion, ATexte); }
  void SetTexteCheckBoxBas(const QString& ATexte);
  bool CheckBoxBasChecked() const;
  void SetCheckBoxBasChecked(bool AValeur);
  int HauteurMin() const { return FHauteurMin; }
  int HauteurMax() const { return FHauteurMax; }
  int Largeur() const { return FLargeur; }
  void SetHauteurMin(int v) { ChangerTaille(FHauteurMin, v); }
  void SetHauteurMax(int v) { ChangerTaille(FHauteurMax, v); }
  void SetLargeur(int v) { ChangerTaille(FLargeur, v); }

  void AjouterUneCheckBox(const QString& ATexte, const QString& ANom, int APosition, int ANiveau, bool AChecked,
                          std::function<void()> AOnClick);
  void AjouterUnRadioButton(const QString& ATexte, const QString& ANom, int APosition, int ANiveau, bool AChecked,
                            std::function<void()> AOnClick);
  void AjouterUnBouton(const QString& ATitre, const QString& ANom, int APosition, std::function<void()> AOnClick);
  void SupprimerUneCkeckBox(const QString& ANom) { Supprimer(ANom); }
  void SupprimerUnRadioButton(const QString& ANom) { Supprimer(ANom); }
  void SupprimerUnBouton(const QString& ANom) { Supprimer(ANom); }

  // The choice of that name (ignoring case), or null.
  QWidget* Choix(const QString& ANom) const;
  // The visible choices, in list order.
  int NbCheckbox() const;
  // The name of the N-th visible choice from 1, or empty.
  QString NomChoix(int N) const;

  TKxbsSkinScrollBar* ScrollBar() const { return FScrollBar; }
  QWidget* PanelMessages() const { return FPanelMessages; }
  QWidget* PanelCheckBox() const { return FPanelCheckBox; }
  QLabel* LabelMessage() const { return FLabelMessage; }
  TKxSkinCheckBox* CheckBoxBas() const { return FCheckBoxBas; }

 private:
  void ChangerTexte(QString& AChamp, const QString& AValeur);
  void ChangerTaille(int& AChamp, int AValeur);
  void AjouterChoix(QWidget* AControle, const QString& ATexte, const QString& ANom, int APosition, int ANiveau,
                    bool AChecked, std::function<void()> AOnClick);
  void Supprimer(const QString& ANom);
  void Largeurs();
  void Textes();
  void Empiler();
  void Disposer();
  bool AvecBarre() const { return !FScrollBar->isHidden(); }

  TKxbsSkinScrollBar* FScrollBar;
  QWidget* FPanelMessages;
  QLabel *FLabelTitreMessage, *FLabelMessage, *FLabelTitreQuestion, *FLabelMessageQuestion;
  QWidget* FPanelCheckBox;
  TKxSkinCheckBox* FCheckBoxBas;
  QString FTitreMessage, FMessage, FTitreQuestion, FMessageQuestion, FTexteCheckBoxBas;
  int FLargeur = 418, FHauteurMin = 118, FHauteurMax = 418;
  std::vector<std::pair<QString, QWidget*>> FListeBoutonChoix;
};

}  // namespace desktop::widgets
