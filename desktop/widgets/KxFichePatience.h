#pragma once
// The skinned progress window: a rounded outline with a 2-pixel border, a
// skinned determinate gauge and button, the endless gauge, and the colours
// of the "Souris" set until skin data gives its own. Callers create one,
// hold it as IProgression, show it, report, hide it and drop the reference.
#include <QPaintEvent>

#include "desktop/widgets/KxArrondi.h"
#include "desktop/widgets/KxMerePatience.h"
#include "desktop/widgets/KxSkinnable.h"

namespace desktop::widgets {

class TKxbsSkinButton;
class TKxbsSkinData;
class TKxbsSkinGauge;

class TKxCustomPatienceSkinnable : public TKxMerePatience,
                                   public TSkinnableDelegue<TKxCustomSkinnable>,
                                   public IKxArrondi {
 public:
  // A missing caption is "Traitement en cours ...", missing options the
  // endless gauge alone, missing skin data none.
  explicit TKxCustomPatienceSkinnable(QWidget* AOwner);
  TKxCustomPatienceSkinnable(QWidget* AOwner, TKxbsSkinData* AKxbsSkinData);
  TKxCustomPatienceSkinnable(QWidget* AOwner, const QString& ACaption, const core::TKxPatienceOptions& AOptions);
  TKxCustomPatienceSkinnable(QWidget* AOwner, const QString& ACaption, TKxbsSkinData* AKxbsSkinData);
  TKxCustomPatienceSkinnable(QWidget* AOwner, const core::TKxPatienceOptions& AOptions, TKxbsSkinData* AKxbsSkinData);
  TKxCustomPatienceSkinnable(QWidget* AOwner, const QString& ACaption, const core::TKxPatienceOptions& AOptions,
                             TKxbsSkinData* AKxbsSkinData);

  TKxCustomSkinnable& Mixin() override { return FKxSkinnable; }
  TKxCustomSkinnable& KxSkinInformations() { return FKxSkinnable; }
  TKxCustomArrondi& Arrondi() override { return FArrondi; }
  core::Cardinal DiamArrondis() const { return FDiamArrondis; }
  // The window's colour (a Windows value).
  core::Integer CouleurFenetre() const { return FCouleur; }

  TKxbsSkinGauge* GaugeSkin() const;
  TKxbsSkinButton* BoutonSkin() const;

 protected:
  QWidget* CreerProgression() override;
  TKxGaugeInfinie* CreerJaugeInfinie() override;
  QWidget* CreerBoutonInterrompre() override;
  void PreparerFenetre() override;
  void AppliquerOptions() override;
  void ActualiserProgression() override;
  void ResizeSpecial() override;
  virtual void InitialiserAvecSkin(const QString& ACaption, const core::TKxPatienceOptions& AOptions,
                                   TKxbsSkinData* AKxbsSkinData);
  void SetCouleurFenetre(core::Integer ACouleur);

  bool event(QEvent* AEvenement) override;
  void paintEvent(QPaintEvent* AEvenement) override;

 private:
  TKxCustomArrondi FArrondi;
  TKxCustomSkinnable FKxSkinnable;
  core::Cardinal FDiamArrondis = 0;
  core::Integer FCouleur = 0;
};

// The window the program creates: it follows the skin's colours.
class TKxSkinPatience : public TKxCustomPatienceSkinnable {
 public:
  template <class... A>
  explicit TKxSkinPatience(QWidget* AOwner, A&&... AArguments)
      : TKxCustomPatienceSkinnable(AOwner, std::forward<A>(AArguments)...) {
    SuivreSkin(KxSkinInformations().GetKxSkinData());
  }

 protected:
  void InitialiserAvecSkin(const QString& ACaption, const core::TKxPatienceOptions& AOptions,
                           TKxbsSkinData* AKxbsSkinData) override;

 private:
  // Installs the skin handler; applies the skin data at once when given.
  void SuivreSkin(TKxbsSkinData* AKxbsSkinData);
  void AppliquerSkin(TKxbsSkinData* AKxbsSkinData);
};

// CreerProgression hands out the skinned progress window, on skin 1 of the
// skin manager, in place of the headless one.
void InstallerFenetresPatience();

}  // namespace desktop::widgets
