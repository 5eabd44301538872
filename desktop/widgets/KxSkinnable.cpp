#include "desktop/widgets/KxSkinnable.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

#include "desktop/widgets/KxbsSkinData.h"
#include "desktop/widgets/StyleSkin.h"

namespace desktop::widgets {

namespace {
std::vector<QWidget*> Enfants(QWidget* w) {
  const QList<QWidget*> l = w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  return std::vector<QWidget*>(l.begin(), l.end());
}
}  // namespace

bool TOutilSkinnable::ChercherSkinDataParents(QWidget* AControl, TKxbsSkinData*& AObjetSkinData) {
  AObjetSkinData = nullptr;
  for (QWidget* p = AControl ? AControl->parentWidget() : nullptr; p; p = p->parentWidget())
    if (auto* s = dynamic_cast<IKxSkinnable*>(p); s && s->IsInitialized()) {
      AObjetSkinData = s->GetKxSkinData();
      return true;
    }
  return false;
}

bool TOutilSkinnable::ChercherSkinData(QWidget* AControl, TKxbsSkinData*& AObjetSkinData) {
  if (auto* s = dynamic_cast<IKxSkinnable*>(AControl); s && s->IsInitialized()) {
    AObjetSkinData = s->GetKxSkinData();
    return true;
  }
  return ChercherSkinDataParents(AControl, AObjetSkinData);
}

void TOutilSkinnable::PropagerSkinData(QWidget* AControl, TKxbsSkinData* ASkinData) {
  if (!AControl) return;
  for (QWidget* enfant : Enfants(AControl)) {
    auto* s = dynamic_cast<IKxSkinnable*>(enfant);
    if (!s)
      PropagerSkinData(enfant, ASkinData);
    else if (!s->IsInitialized() || ASkinData == nullptr)
      s->SetKxSkinData(ASkinData);
  }
}

void TKxCustomSkinnable::SetKxSkinData(TKxbsSkinData* ASkinData) {
  if (ASkinData == FKxSkinData) return;
  FKxSkinData = ASkinData;
  TOutilSkinnable::PropagerSkinData(FControl, ASkinData);
  if (ASkinData && FOnInitialiseSkinData) FOnInitialiseSkinData(ASkinData);
  if (FControl) FControl->update();
}

void TKxCustomSkinnable::ResetSkinData(bool ATraiteControleFils) {
  if (ATraiteControleFils)
    SetKxSkinData(nullptr);
  else
    FKxSkinData = nullptr;
}

void TKxBSCustomSkinnable::AccederSkinData(bool AEcrire, bool APropager, TKxbsSkinData*& ASkinData) {
  if (!AEcrire) {
    ASkinData = FControl->SkinData();
    return;
  }
  if (FControl->SkinData() == ASkinData) return;
  FControl->SetSkinData(ASkinData);
  if (!ASkinData) FControl->SetSkinIndex(-1);
  if (APropager && ASkinData) TOutilSkinnable::PropagerSkinData(FControl, ASkinData);
}

void TKxBSCustomSkinnable::SetKxSkinData(TKxbsSkinData* ASkinData) {
  AccederSkinData(true, true, ASkinData);
  if (ASkinData && FOnInitialiseSkinData) FOnInitialiseSkinData(ASkinData);
}

void TKxBSCustomSkinnable::ResetSkinData(bool ATraiteControleFils) {
  TKxbsSkinData* aucun = nullptr;
  if (ATraiteControleFils)
    SetKxSkinData(nullptr);
  else
    AccederSkinData(true, false, aucun);
}

bool TKxWidgetSkinnable::event(QEvent* AEvenement) {
  FSkinnable.TraiterEvenement(AEvenement);
  return QWidget::event(AEvenement);
}

void TKxWidgetSkinnable::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const TKxbsSkinData* s = FSkinnable.GetKxSkinData();
  const desktop::rules::TEntreeSkin* e = s ? s->Entree(u"panel") : nullptr;
  if (e)
    TStyleSkin::DessinerEntree(p, *s, *e, isEnabled() ? TEtatSkin::Normal : TEtatSkin::Desactive, rect());
  else
    p.fillRect(rect(), palette().window());
}

bool TKxbsControleSkinnable::event(QEvent* AEvenement) {
  FSkinnable.TraiterEvenement(AEvenement);
  return TKxbsControle::event(AEvenement);
}

void TKxTransmetteurActivation::TransmettreActivation(QWidget* AControl, bool AActivation,
                                                      const std::vector<QWidget*>& AExclus) {
  if (!AControl) return;
  for (QWidget* enfant : Enfants(AControl)) {
    if (std::find(AExclus.begin(), AExclus.end(), enfant) != AExclus.end()) continue;
    enfant->setEnabled(AActivation);
    if (!dynamic_cast<IKxTransmetteurActivation*>(enfant)) TransmettreActivation(enfant, AActivation, AExclus);
  }
}

void TKxTransmetteurActivation::MAJActivationDesDescandants(bool AActivation) {
  TransmettreActivation(FParent, AActivation);
  if (AActivation && FSurActivation) FSurActivation(FParent);
  if (FParent) FParent->update();
}

}  // namespace desktop::widgets
