#pragma once
// The rich-text frame: the content of the formatted messages and of the help
// sheet. The rich-text platform is absent: the frame holds a QTextBrowser
// (a QTextEdit that reports link clicks), read-only without caret in
// KxMVisualisation and editable in KxMConception, fed by our own RTF reader
// and writer (desktop/rules/Rtf.h). Moving embedded objects has no counterpart here.
// The page setup is a record of ours in twips. The frame drives two external
// skinned scroll bars; a link whose address holds "http:" opens through
// QDesktopServices::openUrl, any other does nothing.
#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <filesystem>
#include <functional>
#include <string>

#include "desktop/widgets/KxFrame.h"
#include "desktop/rules/Rtf.h"

namespace desktop::widgets {

class TKxbsSkinScrollBar;

enum class TKxModeEditeur : uint8_t { KxMVisualisation = 0, KxMConception = 1 };
enum class TKxTypeEditeur : uint8_t { KxAucun = 0, KxBoite = 1, KxInformation = 2, KxConfirmation = 3, KxAide = 4 };

// The page, in twips.
struct TMiseEnPage {
  int32_t Largeur = 2835, Hauteur = 2835;
  int32_t MargeEntete = 254, MargePied = 254;
  friend bool operator==(const TMiseEnPage&, const TMiseEnPage&) = default;
};

int32_t PixelsVersTwips(int32_t APixels, int32_t APointsParPouce);
int32_t TwipsVersPixels(int32_t ATwips, int32_t APointsParPouce);

// The folder of the help pages: "aide" beside the program.
std::filesystem::path DossierAide();

// Opens a link in the system browser; tests replace it. Returns the one before.
using TOuvreurLiens = std::function<void(const QUrl&)>;
TOuvreurLiens DefinirOuvreurLiens(TOuvreurLiens AOuvreur);

class TKxSkinCadreEditeur : public TKxFrame {
 public:
  explicit TKxSkinCadreEditeur(QWidget* AParent = nullptr);
  bool ChargerDepuisRessource() override { return true; }

  QTextBrowser* Editeur() const { return FEditeur; }
  TKxbsSkinScrollBar* ScrollBarVert() const { return FScrollBarVert; }
  TKxbsSkinScrollBar* ScrollBarHor() const { return FScrollBarHor; }

  TKxModeEditeur Mode() const { return FMode; }
  void SetMode(TKxModeEditeur AMode);
  TKxTypeEditeur TypeEditeur() const { return FTypeEditeur; }
  void SetTypeEditeur(TKxTypeEditeur AType) { FTypeEditeur = AType; }
  const QString& FichierRTF() const { return FNomFichierRTF; }
  // Loads "<name>.rtf" from the help folder; a name that leaves the folder
  // or a missing file loads nothing and clears the name. A broken file
  // raises desktop::rules::ELectureRtf.
  void SetFichierRTF(const QString& ANom);
  const TMiseEnPage& Header() const { return FPage; }
  void SetHeader(const TMiseEnPage& APage);
  std::string RTFText() const;
  void SetRTFText(std::string_view ARtf);
  void SetDocument(const desktop::rules::TDocumentRtf& ADocument);
  desktop::rules::TDocumentRtf Document() const;
  bool SansDfmAssocie() const { return FSansDfmAssocie; }
  void SetSansDfmAssocie(bool v) { FSansDfmAssocie = v; }

  void RetaillerEditeur();
  // The document's height in pixels at the editor's width.
  int HauteurDocument() const;
  // A link's click.
  void OuvrirLien(const QUrl& AAdresse);

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Disposer();
  void AjusterALaPage();
  // Whether the page is taller than AHauteur at the editor's width.
  bool DocumentPlusHautQue(int AHauteur);
  void AjusterBarreVert();
  int PointsParPouce() const;

  QTextBrowser* FEditeur = nullptr;
  TKxbsSkinScrollBar* FScrollBarVert = nullptr;
  TKxbsSkinScrollBar* FScrollBarHor = nullptr;
  TKxModeEditeur FMode = TKxModeEditeur::KxMVisualisation;
  TMiseEnPage FPage;
  int FHauteurText = 1;
  // The page's height as far as it is laid out.
  int FHauteurConnue = 0;
  bool FAffectationVPos = false, FAffectationHPos = false;
  TKxTypeEditeur FTypeEditeur = TKxTypeEditeur::KxAucun;
  QString FNomFichierRTF;
  bool FSansDfmAssocie = false;
  bool FEnDisposition = false;
};

}  // namespace desktop::widgets
