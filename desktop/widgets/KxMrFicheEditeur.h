#pragma once
// The help sheet: an assistant sheet whose content is a rich-text frame of
// kind KxAide; in design mode its title becomes an edit field on the band.
#include <QLineEdit>
#include <QPointer>

#include "desktop/widgets/KxMessages.h"
#include "desktop/widgets/KxSkinCadreEditeur.h"

namespace desktop::widgets {

class TKxMrFicheEditeur : public TKxCustomMrFiche {
 public:
  TKxMrFicheEditeur(QWidget* AOwner, const QString& AFichierRTF, TKxbsSkinData* AKxbsSkinData,
                    TKxModeEditeur AModeEditeur);

  TKxSkinCadreEditeur* CadreEditeur() const;
  TKxModeEditeur ModeEditeur() const;
  void SetModeEditeur(TKxModeEditeur AMode);
  const QString& FichierRTF() const { return FNomFichierRTF; }
  void SetFichierRTF(const QString& ANom);
  // The edit field's text in design mode, the band's caption otherwise.
  QString Caption() const;
  void SetCaption(const QString& ACaption);
  QLineEdit* EditTitre() const { return FEditTitre; }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void PlacerEditTitre();

  TKxModeEditeur FModeAffichage = TKxModeEditeur::KxMVisualisation;
  QString FNomFichierRTF;
  QPointer<QLineEdit> FEditTitre;
};

}  // namespace desktop::widgets
