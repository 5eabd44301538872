#pragma once
// A one-line heading: a small picture (the bullet), the caption beside it
// and a line running from the caption to the far edge, all aligned on the
// bottom of the control. The skinned one takes its bullet from the skin
// entry "puce", its colours from the colour set and its font from the
// skin's bullet-title font model.
#include <QImage>
#include <QWidget>

#include "desktop/widgets/KxSkinnable.h"
#include "desktop/widgets/SkinnableSur.h"
#include "core/Types.h"

namespace desktop::widgets {

class TKxCustomPuceTitre : public QWidget {
 public:
  explicit TKxCustomPuceTitre(QWidget* AParent = nullptr);

  bool VertAutoSize() const { return FVerticalAutoSize; }
  void SetVertAutoSize(bool v);
  core::Integer CouleurTrait() const { return FCouleurTraitTitre; }
  void SetCouleurTrait(core::Integer c);
  int LargeurTrait() const { return FLargeurTraitTitre; }
  void SetLargeurTrait(int v);
  QString Caption() const { return FCaption; }
  void SetCaption(const QString& ACaption);
  // Color is used only once ParentColor is off; Transparent paints the parent under it.
  core::Integer Color() const { return FColor; }
  void SetColor(core::Integer c);
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool v);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool v);
  core::Integer CouleurPolice() const { return FCouleurPolice; }
  void SetCouleurPolice(core::Integer c);

  // The bullet's size and picture (alpha 0 where transparent).
  virtual int LargeurPuce();
  virtual int HauteurPuce();
  virtual QImage ImagePuce();

 protected:
  void paintEvent(QPaintEvent* e) override;
  QImage FPicture;

 private:
  bool FVerticalAutoSize = true;
  core::Integer FCouleurTraitTitre;
  int FLargeurTraitTitre = 1;
  QString FCaption;
  core::Integer FColor;
  bool FParentColor = true;
  bool FTransparent = false;
  core::Integer FCouleurPolice = 0;
};

class TKxPuceTitre : public TKxCustomPuceTitre {
 public:
  using TKxCustomPuceTitre::TKxCustomPuceTitre;
  const QImage& Picture() const { return FPicture; }
  void SetPicture(const QImage& AImage);
};

class TKxSkinPuceTitre : public TSkinnableSur<TKxPuceTitre> {
 public:
  explicit TKxSkinPuceTitre(QWidget* AParent = nullptr);

  int LargeurPuce() override;
  int HauteurPuce() override;
  QImage ImagePuce() override;
  virtual void InitialiserCouleursSkin(TKxbsSkinData* ASkinData);
  // The skin entry's number, -1 when not read or absent.
  int Index() const { return FIndex; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  // Reads the skin entry once, while none is known.
  void ChargerPuceSkin();
  int FIndex = -1;
  QString FSkinDataName = QStringLiteral("puce");
  const QImage* FSkinPicture = nullptr;
  core::Integer FTransparentColor = 0;
  QRect FPuceRect;
};

}  // namespace desktop::widgets
