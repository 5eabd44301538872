#include "print/engine/CiblesRapport.h"

#include <algorithm>
#include <cmath>

#include "app/InformationApplication.h"
#include "core/BoiteMessage.h"
#include "core/Chaines.h"
#include "core/ChainesRessources.h"
#include "core/InterfacesApplication.h"
#include "model/params/Proprietes.h"
#include "platform/Fichiers.h"
#include "platform/Texte.h"
#include "print/engine/KxDialogueFichiers.h"

namespace print {

namespace {

namespace fs = std::filesystem;
using core::DeclarerRessourceChaine;
using core::kModuleProgramme;
using platform::TPrinterOrientation;

const core::TRessourceChaine RS_GenerationEnCours = DeclarerRessourceChaine(
    {kModuleProgramme, 64120, u"Impression_RS_GenerationEnCours", u"G\u00E9n\u00E9ration en cours..."});
const core::TRessourceChaine RS_Impression =
    DeclarerRessourceChaine({kModuleProgramme, 64121, u"Impression_RS_Impression", u"Impression"});
const core::TRessourceChaine RS_EnCours =
    DeclarerRessourceChaine({kModuleProgramme, 64122, u"Impression_RS_EnCours", u"en cours..."});
const core::TRessourceChaine RS_CreationFichiersPDF = DeclarerRessourceChaine(
    {kModuleProgramme, 64123, u"Impression_RS_CreationFichiersPDF", u"Cr\u00E9ation des fichiers PDF"});
const core::TRessourceChaine RS_CreationDe =
    DeclarerRessourceChaine({kModuleProgramme, 64124, u"Impression_RS_CreationDe", u"Cr\u00E9ation de"});
const core::TRessourceChaine RS_Impossible =
    DeclarerRessourceChaine({kModuleProgramme, 64125, u"Impression_RS_Impossible", u"impossible"});
const core::TRessourceChaine RS_VerifiezFichierOuvert = DeclarerRessourceChaine(
    {kModuleProgramme, 64126, u"Impression_RS_VerifiezFichierOuvert",
     u"V\u00E9rifiez qu'il n'est pas d\u00E9j\u00E0 ouvert par un autre programme."});
const core::TRessourceChaine RS_AlerteNombrePages = DeclarerRessourceChaine(
    {kModuleProgramme, 64127, u"Impression_RS_AlerteNombrePages",
     u"Vous avez lanc\u00E9 une impression de %d pages. Confirmez-vous cette impression ?"});
const core::TRessourceChaine RS_Attention =
    DeclarerRessourceChaine({kModuleProgramme, 64128, u"Impression_RS_Attention", u"Attention !"});

String Nombre(Integer N) {
  const std::string s = std::to_string(N);
  return String(s.begin(), s.end());
}

// Windows' MulDiv: rounded, halves away from zero.
Integer MulDiv(Integer A, Integer B, Integer C) {
  if (C == 0) return -1;
  return static_cast<Integer>(std::llround(static_cast<double>(A) * B / C));
}

TPrinterOrientation OrientationImprimante(Integer AOrientation) {
  return AOrientation == 0 ? TPrinterOrientation::poPortrait : TPrinterOrientation::poLandscape;
}

Integer OrientationRapport(TPrinterOrientation AOrientation) {
  return AOrientation == TPrinterOrientation::poPortrait ? 0 : 1;
}

constexpr TPeripherique kPeripheriqueImprimante{platform::TImprimante::kPixelsParPouce,
                                                platform::TImprimante::kPixelsParPouce};

void JournaliserImpression(core::StringView APriorite, const String& ADetail) {
  core::AjouterEvenementJournaux(u"Impression", APriorite, 1, ADetail, u"Impression");
}

// Device pixels of the virtual printer to tenths of a millimetre.
double PixelsEnDixiemes(Integer APixels) { return APixels * 254.0 / platform::TImprimante::kPixelsParPouce; }

}  // namespace

String TexteGenerationEnCours() { return core::ChargerChaine(RS_GenerationEnCours); }
String TexteImpression() { return core::ChargerChaine(RS_Impression); }
String TexteEnCours() { return core::ChargerChaine(RS_EnCours); }
String TexteCreationFichiersPDF() { return core::ChargerChaine(RS_CreationFichiersPDF); }
String TexteCreationDe() { return core::ChargerChaine(RS_CreationDe); }
String TexteImpossible() { return core::ChargerChaine(RS_Impossible); }
String TexteVerifiezFichierOuvert() { return core::ChargerChaine(RS_VerifiezFichierOuvert); }
String TexteSansImprimante(const String& AFichier) {
  return u"Aucune imprimante n'est configur\u00E9e : le document est enregistr\u00E9 dans " + AFichier + u".";
}

String TexteAttention() { return core::ChargerChaine(RS_Attention); }
String TexteAlerteNombrePages(Integer ANombre) {
  String t = core::ChargerChaine(RS_AlerteNombrePages);
  const size_t p = t.find(u"%d");
  if (p != String::npos) t.replace(p, 2, Nombre(ANombre));
  return t;
}

// ----------------------------------------------------------------- Screen

TCibleRapportEcran::TCibleRapportEcran(TRapport& ARapport) : TCibleRapport(ARapport) {
  if (ContexteImpression().ImpressionSimulee) return;
  try {
    platform::TImprimante& p = platform::Printer();
    FPrinterDisponible = !p.Printers().empty() && p.PhysicalWidth() > 0;
  } catch (...) {
    FPrinterDisponible = false;
  }
}

std::unique_ptr<TOptionsCible> TCibleRapportEcran::CreerOptions() { return std::make_unique<TOptionsCibleImage>(); }

TPeripherique TCibleRapportEcran::Peripherique() const {
  return FPrinterDisponible ? kPeripheriqueImprimante : TCibleRapport::Peripherique();
}

void TCibleRapportEcran::TaillePagePixels(TSize& ATaille) {
  const TRenduImage& rendu = OptionsImage().FRenduImage;
  TSize t = rendu.TailleDocumentPixel();
  if (rendu.FFormatDocument != TypeFormatDocument::impPersonnalise && FRapport->Options().FOrientation == 1)
    std::swap(t.cx, t.cy);
  const Integer ecran = TConvertisseurUnitesImp::PixelsPerInchScreen();
  Integer cible = ecran;
  if (FPrinterDisponible) cible = kPeripheriqueImprimante.PixelsParPouceX;
  else if (ContexteImpression().ImpressionSimulee) cible = TConvertisseurUnitesImp::PixelsPerInchSimule();
  ATaille = {MulDiv(t.cx, cible, ecran), MulDiv(t.cy, cible, ecran)};
}

void TCibleRapportEcran::TaillePapierPixels(TSize& ATaille) {
  TaillePagePixels(ATaille);
  FRapport->FTaillePage = ATaille;
}

std::unique_ptr<TConvertisseurUnitesImp> TCibleRapportEcran::CreerConvertisseur() {
  if (FPrinterDisponible) return std::make_unique<TConvertisseurUnitesImp>(&kPeripheriqueImprimante);
  return TCibleRapport::CreerConvertisseur();
}

void TCibleRapportEcran::CreerMetafileEtCanvas(std::unique_ptr<TMetafile>& AMetafile,
                                               std::unique_ptr<TCanvas>& ACanvas) {
  TSize t;
  TaillePagePixels(t);
  if (FPrinterDisponible) {
    AMetafile = std::make_unique<TMetafile>(t.cx, t.cy, kPeripheriqueImprimante.PixelsParPouceX);
    const TRenduImage& rendu = OptionsImage().FRenduImage;
    TSize mm = rendu.TailleDocumentMM();
    if (rendu.FFormatDocument != TypeFormatDocument::impPersonnalise) {
      const Integer petit = std::min(mm.cx, mm.cy), grand = std::max(mm.cx, mm.cy);
      mm = FRapport->Options().FOrientation == 1 ? TSize{grand, petit} : TSize{petit, grand};
    }
    AMetafile->SetMMSize(mm.cx * 10, mm.cy * 10);
    ACanvas = AMetafile->CreerCanvas();
    ACanvas->Font.PixelsPerInch = kPeripheriqueImprimante.PixelsParPouceY;
    return;
  }
  const bool simule = ContexteImpression().ImpressionSimulee;
  const Integer ppi = simule ? TConvertisseurUnitesImp::PixelsPerInchSimule() : TConvertisseurUnitesImp::PixelsPerInchScreen();
  AMetafile = std::make_unique<TMetafile>(t.cx, t.cy, ppi);
  ACanvas = AMetafile->CreerCanvas();
  if (simule) ACanvas->Font.PixelsPerInch = TConvertisseurUnitesImp::PixelsPerInchSimule();
}

void TCibleRapportEcran::AffecterTaillePapierRendu() { FRapport->FTaillePapier = OptionsImage().FRenduImage.TailleDocumentMM(); }

void TCibleRapportEcran::LireConfigurationCible(bool& AChange) {
  AChange = false;
  ConfigurerCible();
}

void TCibleRapportEcran::ConfigurerCible() { AffecterTaillePapierRendu(); }
void TCibleRapportEcran::OrienterCible(Integer) { AffecterTaillePapierRendu(); }

// ---------------------------------------------------------------- Printer

TCibleRapportImprimante::TCibleRapportImprimante(TRapport& ARapport) : TCibleRapport(ARapport) {
  CalculerMargesNonImprimable();
}

std::unique_ptr<TOptionsCible> TCibleRapportImprimante::CreerOptions() {
  return std::make_unique<TOptionsCibleImprimante>();
}

TPeripherique TCibleRapportImprimante::Peripherique() const { return kPeripheriqueImprimante; }

void TCibleRapportImprimante::CalculerMargesNonImprimable() {
  // The physical offsets, rounded up to the hundredth of a centimetre.
  const double gauche = std::ceil(PixelsEnDixiemes(platform::TImprimante::PhysicalOffsetX())) / 100.0;
  const double haut = std::ceil(PixelsEnDixiemes(platform::TImprimante::PhysicalOffsetY())) / 100.0;
  Options().FMargesNonImprimable = TMarges(gauche, haut, gauche, haut, TypeUniteImp::impCentimetre);
}

void TCibleRapportImprimante::TaillePapierPixels(TSize& ATaille) {
  platform::TImprimante& p = platform::Printer();
  ATaille = {p.PhysicalWidth(), p.PhysicalHeight()};
  FRapport->FTaillePage = {p.PageWidth(), p.PageHeight()};
}

void TCibleRapportImprimante::TaillePagePixels(TSize& ATaille) {
  platform::TImprimante& p = platform::Printer();
  ATaille = {p.PageWidth(), p.PageHeight()};
}

std::unique_ptr<TConvertisseurUnitesImp> TCibleRapportImprimante::CreerConvertisseur() {
  return std::make_unique<TConvertisseurUnitesImp>(&kPeripheriqueImprimante);
}

void TCibleRapportImprimante::CreerMetafileEtCanvas(std::unique_ptr<TMetafile>& AMetafile,
                                                    std::unique_ptr<TCanvas>& ACanvas) {
  TSize t;
  TaillePagePixels(t);
  AMetafile = std::make_unique<TMetafile>(t.cx, t.cy, kPeripheriqueImprimante.PixelsParPouceX);
  ACanvas = AMetafile->CreerCanvas();
  ACanvas->Font.PixelsPerInch = kPeripheriqueImprimante.PixelsParPouceY;
}

void TCibleRapportImprimante::ConfigurerCible() {
  platform::TImprimante& p = platform::Printer();
  platform::TDeviceMode& dm = p.DeviceMode();
  FSauvegardeDeviceMode = dm;
  FSauvegardeOrientation = p.Orientation();
  const TOptionsCibleImprimante& o = OptionsImprimante();
  if (o.FNbCopies > 0) dm.Copies = static_cast<int16_t>(std::min(o.FNbCopies, 32767));
  if (o.FQualite != 0) dm.PrintQuality = static_cast<int16_t>(o.FQualite);
  dm.Collate = o.FCopiesTriees ? 1 : 0;
  if (o.FFormatPapier != 0) dm.PaperSize = static_cast<int16_t>(o.FFormatPapier);
  p.SetOrientation(OrientationImprimante(FRapport->Options().FOrientation));
  OrienterCible(FRapport->Options().FOrientation);
}

void TCibleRapportImprimante::OrienterCible(Integer AOrientation) {
  platform::TImprimante& p = platform::Printer();
  if (p.Orientation() != OrientationImprimante(AOrientation)) p.SetOrientation(OrientationImprimante(AOrientation));
  FRapport->SetPrinterHandle(kPeripheriqueImprimante);
  FRapport->FTaillePapier = {static_cast<Integer>(std::floor(PixelsEnDixiemes(p.PhysicalWidth()))),
                             static_cast<Integer>(std::floor(PixelsEnDixiemes(p.PhysicalHeight())))};
  CalculerMargesNonImprimable();
}

void TCibleRapportImprimante::LireConfigurationCible(bool& AChange) {
  platform::TImprimante& p = platform::Printer();
  const platform::TDeviceMode& dm = p.DeviceMode();
  TOptionsCibleImprimante& o = OptionsImprimante();
  if (const platform::TPapierImprimante* papier = platform::PapierDeCode(static_cast<uint16_t>(dm.PaperSize)))
    FRapport->FTaillePapier = {papier->Largeur, papier->Hauteur};
  o.FNbCopies = dm.Copies;
  o.FQualite = static_cast<core::Word>(dm.PrintQuality);
  o.FCopiesTriees = dm.Collate == 1;
  AChange = dm.PaperSize != o.FFormatPapier;
  o.FFormatPapier = static_cast<core::Word>(dm.PaperSize);
  ListerPapiersDisponibles();
  ControlerConfigurationCible();
  FRapport->FTaillePapier = {Arrondir(PixelsEnDixiemes(p.PhysicalWidth())), Arrondir(PixelsEnDixiemes(p.PhysicalHeight()))};
}

void TCibleRapportImprimante::ListerPapiersDisponibles() {
  auto& liste = OptionsImprimante().FFormatPapierDisponible;
  liste.clear();
  for (const auto& p : platform::PapiersImprimante()) liste.push_back({p.Nom, p.Code});
  std::stable_sort(liste.begin(), liste.end(), [](const TPapier& a, const TPapier& b) { return a.Nom < b.Nom; });
}

void TCibleRapportImprimante::ControlerConfigurationCible() {
  TOptionsCibleImprimante& o = OptionsImprimante();
  const auto& liste = o.FFormatPapierDisponible;
  const auto code = [&](core::Word c) {
    return std::any_of(liste.begin(), liste.end(), [c](const TPapier& p) { return p.Code == c; });
  };
  if (code(o.FFormatPapier) || liste.empty()) return;
  o.FFormatPapier = code(9) ? core::Word(9) : liste.front().Code;
}

void TCibleRapportImprimante::SetCollate(bool ACollate) { platform::Printer().DeviceMode().Collate = ACollate ? 1 : 0; }

void TCibleRapportImprimante::RestaurerConfigurationCible() {
  if (FSauvegardeDeviceMode.DeviceName[0] == u'\0') return;
  platform::TImprimante& p = platform::Printer();
  platform::TDeviceMode& dm = p.DeviceMode();
  if (dm.DeviceName == FSauvegardeDeviceMode.DeviceName) {
    dm = FSauvegardeDeviceMode;
    p.SetOrientation(FSauvegardeOrientation);
  }
  FSauvegardeDeviceMode.DeviceName.fill(u'\0');
}

bool TCibleRapportImprimante::ImprimerDocument(const TDocument& ADocument, Integer APremiere, Integer ADerniere) {
  if (ADocument.NombrePages() == 0) return false;
  platform::TImprimante& p = platform::Printer();
  const String titre = TexteImpression() + u" " + TexteEnCours();
  try {
    const std::string erreur = p.BeginDoc(core::NomDeFichierValide(p.Title));
    if (!erreur.empty())
      throw EExceptionImpressionErreur(TexteImpressionImpossible() + u" " + platform::Utf8VersUtf16(erreur));
    for (const auto& [page, orientation] : ADocument.FPages) {
      if (page < APremiere || page > ADerniere) continue;
      const TMetafile* m = FRapport->PageMetafile(page);
      if (!m) continue;
      FRapport->TitreInfoProgression(titre);
      p.DessinerPage(*m, OrientationImprimante(orientation));
      FRapport->Progresser(1);
    }
  } catch (...) {
    p.Abort();
    throw;
  }
  const platform::TResultatTravail r = p.EndDoc();
  const String fichier = platform::DepuisChemin(r.Fichier);
  if (!r.Ecrit)
    throw EExceptionImpressionErreur(TexteImpressionImpossible() + u" " + fichier + u" : " +
                                     platform::Utf8VersUtf16(r.Erreur));
  if (r.Remis) {
    JournaliserImpression(core::kPrioriteInformations, fichier + u" remis \u00E0 la file " +
                                                           platform::ConfigurationImprimante().FileAttente);
    return true;
  }
  if (platform::ConfigurationImprimante().FileAttente.empty()) {
    JournaliserImpression(core::kPrioriteInformations, u"Aucune file d'impression configur\u00E9e : " + fichier);
    // The user would otherwise wait for a sheet that never comes.
    core::AfficherBoiteMessage(true, TexteSansImprimante(fichier), TexteImpression(),
                               core::TZkTMsgDlgType::MDTInformation, 8);
    return true;
  }
  JournaliserImpression(core::kPrioriteAnomalie, u"File d'impression " + platform::ConfigurationImprimante().FileAttente +
                                                     u" (statut " + Nombre(r.Statut) + u", " +
                                                     platform::Utf8VersUtf16(r.Erreur) + u") : fichier conserv\u00E9 " +
                                                     fichier);
  return false;
}

bool TCibleRapportImprimante::Lancer() {
  platform::TImprimante& p = platform::Printer();
  if (p.Printing()) p.Abort();
  struct TLiberation {
    TRapport& R;
    ~TLiberation() { R.LibererPages(); }
  } liberation{*FRapport};
  if (FRapport->NumeroDernierePage() == 0) {
    FRapport->TitreInfoProgression(TexteGenerationEnCours());
    FRapport->GenererPages();
  }
  FRapport->ValiderGenerationPage();
  const TOptionsCibleImprimante& o = OptionsImprimante();
  Integer premiere = 1, derniere = FListeDocuments.NombrePagesTotal();
  if (!o.FUnDocumentParRessource) {
    premiere = FListeDocuments.FNumeroPremierePage;
    derniere = FListeDocuments.FNumeroDernierePage;
  }
  const Integer nombre = std::max(0, derniere - premiere + 1);
  if (o.FDeclencherAlerteCible && o.FLimiteAlerteCible > 0 && nombre > o.FLimiteAlerteCible &&
      core::AfficherBoiteMessage(true, TexteAlerteNombrePages(nombre), TexteAttention(),
                                 core::TZkTMsgDlgType::MDTConfirmation, 1 | 2) != core::mrYes)
    throw EExceptionImpressionInterruption(TexteInterruption());
  FRapport->InitProgression(static_cast<core::Cardinal>(nombre));
  const String job = FRapport->Options().FNomDuJob;
  p.Title = job;
  if (!o.FUnDocumentParRessource) return ImprimerDocument(FListeDocuments.DocumentUnique(), premiere, derniere);
  bool imprime = false;
  for (Integer i = 0; i < FListeDocuments.Count(); ++i) {
    const TDocument& d = *FListeDocuments.DocumentParIndice(i);
    const String nom = d.NomEnAscii();
    p.Title = job.find_first_not_of(u" \t") == String::npos ? nom : job + u"_" + nom;
    imprime = ImprimerDocument(d, premiere, derniere) || imprime;
  }
  return imprime;
}

// -------------------------------------------------------------------- PDF

std::unique_ptr<TOptionsCible> TCibleRapportPDF::CreerOptions() { return std::make_unique<TOptionsCiblePDF>(); }

void TCibleRapportPDF::InitPDF(bool AFichier) {
  FPDFPrinter = std::make_unique<platform::TPDFQuorvel>();
  FPDFPrinter->SetAuteur(app::kNomProduit);
  FPDFPrinter->SetCreateur(app::kNomProduit);
  FPDFPrinter->SortieFichier(AFichier);
  // An encrypted file, to carry the permissions.
  FPDFPrinter->FChiffrer = true;
  if (AFichier) FPDFPrinter->FPDFImprimable = FPDFImprimable;
}

bool TCibleRapportPDF::GenererUnDocumentPDF(const TDocument& ADocument, std::string* AFlux) {
  if (ADocument.NombrePages() == 0 || !FPDFPrinter) return false;
  const String nom = core::NomDeFichierValide(FNomFichier + u".pdf");
  try {
    if (AFlux) {
      FPDFPrinter->SetStreamSortie(AFlux);
    } else {
      const auto chemin = platform::CheminSousRacine(platform::VersChemin(FRepertoire), nom);
      if (!chemin || nom.empty()) throw EExceptionImpressionErreur(nom);
      FPDFPrinter->SortieFichier(true);
      FPDFPrinter->SetFileName(*chemin);
      TKxDialogueFichiers::SupprimerFichierExistant(platform::DepuisChemin(*chemin));
    }
    std::string erreur = FPDFPrinter->BeginDoc();
    if (!erreur.empty()) throw EExceptionImpressionErreur(platform::Utf8VersUtf16(erreur));
    const Integer orientation = FRapport->Options().FOrientation;
    try {
      for (const auto& [page, orientationPage] : ADocument.FPages) {
        const TMetafile* m = FRapport->PageMetafile(page);
        if (!m) continue;
        FRapport->Options().FOrientation = orientationPage;
        // Hundredths of a millimetre to points.
        FPDFPrinter->DrawMetafile(*m, m->MMWidth() * 72.0 / 2540.0, m->MMHeight() * 72.0 / 2540.0);
        FRapport->Progresser(1);
      }
    } catch (...) {
      FRapport->Options().FOrientation = orientation;
      (void)FPDFPrinter->EndDoc();
      throw;
    }
    FRapport->Options().FOrientation = orientation;
    erreur = FPDFPrinter->EndDoc();
    if (!erreur.empty()) throw EExceptionImpressionErreur(platform::Utf8VersUtf16(erreur));
    return true;
  } catch (const EExceptionImpressionInterruption&) {
    throw;
  } catch (const std::exception&) {
    core::AfficherBoiteMessage(true, TexteVerifiezFichierOuvert(),
                               TexteCreationDe() + u" \"" + nom + u"\" " + TexteImpossible() + u"!",
                               core::TZkTMsgDlgType::MDTAlerte, 8);
    return false;
  }
}

bool TCibleRapportPDF::Lancer() {
  FRapport->MasquerProgression();
  TOptionsCiblePDF& o = OptionsPDF();
  String repertoire = o.FRepertoire;
  String nom = FRapport->Options().FNomDuJob;
  if (o.FConfirmationRepertoire) {
    if (!TKxDialogueFichiers::EnregistrerLeFichierSous(repertoire, nom, !o.FUnDocumentParRessource, u"pdf", u"pdf")) {
      ContexteImpression().ConvertisseurCourant.reset();
      return false;
    }
    // The chosen path without its extension: its folder and its name.
    const size_t p = nom.rfind(platform::TPath::Delimiteur);
    if (p != String::npos) nom = nom.substr(p + 1);
  }
  FRapport->AfficherProgression();
  o.FRepertoire = repertoire;
  struct TLiberation {
    TCibleRapportPDF& C;
    ~TLiberation() {
      C.FRapport->LibererPages();
      C.LibererPDF();
    }
  };
  if (FRapport->NumeroDernierePage() == 0) {
    FRapport->TitreInfoProgression(TexteGenerationEnCours());
    FRapport->GenererPages();
  }
  FRapport->ValiderGenerationPage();
  InitPDF(true);
  TLiberation liberation{*this};
  FRapport->InitProgression(static_cast<core::Cardinal>(FListeDocuments.NombrePagesTotal()));
  FRapport->TitreInfoProgression(TexteCreationFichiersPDF() + u" ...");
  if (o.FUnDocumentParRessource) {
    for (Integer i = 0; i < FListeDocuments.Count(); ++i) {
      const TDocument& d = *FListeDocuments.DocumentParIndice(i);
      SetDestination(repertoire, nom + u" " + d.NomEnAscii());
      (void)GenererUnDocumentPDF(d, nullptr);
    }
  } else {
    SetDestination(repertoire, nom);
    (void)GenererUnDocumentPDF(FListeDocuments.DocumentUnique(), nullptr);
  }
  if (o.FOuvertureDossier) TKxDialogueFichiers::OuvertureExplorateur(repertoire);
  return true;
}

// ------------------------------------------------------------ Target list

String TListeCibleRapport::CleOptions(TypeCibleRapport AType) {
  switch (AType) {
    case TypeCibleRapport::impCibleImprimante: return u"OptionsCibleImprimante";
    case TypeCibleRapport::impCibleMail: return u"OptionsCibleMailImprimante";
    case TypeCibleRapport::impCiblePDF: return u"OptionsCiblePDF";
    case TypeCibleRapport::impCibleICAL: return u"OptionsCibleICAL";
    case TypeCibleRapport::impCiblePublication: return u"OptionsCiblePublication";
    default: return {};
  }
}

void TListeCibleRapport::Vider() {
  for (auto& c : FCibles) c.reset();
}

void TListeCibleRapport::AjouterCible(std::unique_ptr<TCibleRapport> ACible, TypeCibleRapport AType) {
  const auto i = static_cast<size_t>(AType);
  if (i == 0 || i >= FCibles.size()) return;
  FCibles[i] = std::move(ACible);
}

TCibleRapport* TListeCibleRapport::Cible(TypeCibleRapport AType) const {
  const auto i = static_cast<size_t>(AType);
  return i == 0 || i >= FCibles.size() ? nullptr : FCibles[i].get();
}

void TListeCibleRapport::LireOptions(const TProprietes& AProps) {
  for (size_t i = 1; i < FCibles.size(); ++i) {
    if (!FCibles[i]) continue;
    const String cle = CleOptions(static_cast<TypeCibleRapport>(i));
    if (TProprietes* p = AProps.ProprieteExiste(cle) ? AProps.Get(cle, static_cast<TProprietes*>(nullptr)) : nullptr)
      FCibles[i]->LireOptions(*p);
  }
}

void TListeCibleRapport::EcrireOptions(TProprietes& AProps) {
  for (size_t i = 1; i < FCibles.size(); ++i) {
    if (!FCibles[i]) continue;
    const String cle = CleOptions(static_cast<TypeCibleRapport>(i));
    AProps.Ajouter(cle, std::make_unique<TProprietes>());
    FCibles[i]->EcrireOptions(*AProps.Get(cle, static_cast<TProprietes*>(nullptr)));
  }
}

}  // namespace print
