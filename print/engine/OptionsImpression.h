#pragma once
// The settings of a report, of each printable and of each target, with
// their defaults, their conversion to device pixels through the current
// converter and their reading from and writing to a property tree.
// Reading sets a field only when its key exists; writing writes every
// stored key. Fields without a key keep their defaults or are set by the
// code that builds the report.
#include <memory>
#include <vector>

#include "core/Types.h"
#include "platform/Canvas.h"
#include "print/engine/DessinImp.h"

namespace model::params {
class TProprietes;
}

namespace print {

using model::params::TProprietes;

class TMargesBase {
 public:
  TMargesBase() = default;
  TMargesBase(double AGauche, double AHaut, double ADroite, double ABas,
              TypeUniteImp AUnite = TypeUniteImp::impCentimetre)
      : FVals{AGauche, AHaut, ADroite, ABas}, FUnite(AUnite) {}
  virtual ~TMargesBase() = default;
  // 0 left, 1 top, 2 right, 3 bottom: even on the horizontal axis.
  Integer PixelsDIndice(Integer AIndice) const;
  void Assign(const TMargesBase& AAutre) { *this = AAutre; }
  double FVals[4] = {0, 0, 0, 0};
  TypeUniteImp FUnite = TypeUniteImp::impCentimetre;
  friend bool operator==(const TMargesBase& a, const TMargesBase& b) {
    return a.FUnite == b.FUnite && std::equal(a.FVals, a.FVals + 4, b.FVals);
  }
};

class TMarges : public TMargesBase {
 public:
  using TMargesBase::TMargesBase;
  void AffecterPixelsDIndice(Integer AIndice, Integer APixels);
  double MillimetresDIndice(Integer AIndice) const { return EnMillimetres(FVals[AIndice], AIndice % 2 == 0); }
  double EnMillimetres(double AValeur, bool AHorizontal) const;
};
// Top and bottom only; one vertical space (top); gaps between blocks
// (horizontal in the left value, vertical in the top value).
using TMargesHautEtBas = TMarges;
using TMargeVerticale = TMarges;
using TGouttieres = TMarges;

class TPoliceImpression {
 public:
  TPoliceImpression() = default;
  TPoliceImpression(Integer ATaille, Integer AMin, String ANom = u"Arial")
      : FTailleSouhaitee(ATaille), FTailleMin(AMin), FNom(std::move(ANom)) {}
  Integer TailleSouhaiteeEnPixels(Integer ADelta = 0) const;
  Integer TailleMinEnPixels() const;
  void Assign(const TPoliceImpression& AAutre) { *this = AAutre; }
  void LireProps(const TProprietes& AProps);
  void EcrireProps(TProprietes& AProps) const;
  Integer FTailleSouhaitee = 8;  // picas
  Integer FTailleMin = 5;
  String FNom = u"Arial";
  friend bool operator==(const TPoliceImpression&, const TPoliceImpression&) = default;
};

struct TRenduTitre {
  TPoliceImpression FPolice{12, 5};
  uint8_t FStylePolice = platform::fsBold;
  Integer FAlignement = 2;
  TMargeVerticale FMargeTitre{0, 0.1, 0, 0}, FMargeSousTitre{0, 0.1, 0, 0};
  friend bool operator==(const TRenduTitre&, const TRenduTitre&) = default;
};

enum class TypeFormatDocument : uint8_t { impA5, impA4, impA3, impPersonnalise };
enum class TypeUniteImageImp : uint8_t { imgMillimetre, imgPixel };

class TRenduImage {
 public:
  // Screen pixels.
  platform::TSize TailleDocumentPixel() const;
  // Tenths of a millimetre.
  platform::TSize TailleDocumentMM() const;
  platform::TSize TailleDocumentPersonnaliseMM() const;
  void TailleDocumentPersonnaliseX(Integer AValeur);
  void TailleDocumentPersonnaliseY(Integer AValeur);
  void Assign(const TRenduImage& AAutre);

  TypeFormatDocument FFormatDocument = TypeFormatDocument::impA4;
  platform::TSize FTailleDocumentPersonnalise{1024, 768};
  TypeUniteImageImp FUniteDocumentPersonnalise = TypeUniteImageImp::imgPixel;
  Integer FTailleMaxDocPerso = 3000;
  Integer FTailleMinDocPerso = 300;
};

class TOptionsCible {
 public:
  virtual ~TOptionsCible() = default;
  virtual void LireProps(const TProprietes& AProps);
  virtual void EcrireProps(TProprietes& AProps) const;
  virtual void Assign(const TOptionsCible& AAutre);

  TMarges FMargesNonImprimable;
  bool FUnDocumentParRessource = false;
  bool FDeclencherAlerteCible = false;
  Integer FLimiteAlerteCible = 0;
};

struct TPapier {
  String Nom;
  core::Word Code = 0;
};

class TOptionsCibleImprimante : public TOptionsCible {
 public:
  void LireProps(const TProprietes& AProps) override;
  void EcrireProps(TProprietes& AProps) const override;
  void Assign(const TOptionsCible& AAutre) override;
  String GetTexteFormatPapier() const;

  Integer FNbCopies = 1;
  core::Word FFormatPapier = 0;
  bool FCopiesTriees = false;
  core::Word FQualite = 0;
  std::vector<TPapier> FFormatPapierDisponible;
  bool FNoirEtBlanc = false;
};

class TOptionsCibleImage : public TOptionsCible {
 public:
  TOptionsCibleImage() { FRenduImage.FFormatDocument = TypeFormatDocument::impPersonnalise; }
  void LireProps(const TProprietes& AProps) override;
  void EcrireProps(TProprietes& AProps) const override;
  void Assign(const TOptionsCible& AAutre) override;
  void SetTailles(Integer ALargeur, Integer AHauteur);
  // Screen pixels to millimetres (rounded), or back, on one axis.
  static Integer ConvertirTaille(Integer AValeur, bool AEnMillimetres, bool AVertical);

  TRenduImage FRenduImage;
};

class TOptionsCiblePDF : public TOptionsCibleImage {
 public:
  TOptionsCiblePDF() {
    FRenduImage.FFormatDocument = TypeFormatDocument::impA4;
    FRenduImage.FUniteDocumentPersonnalise = TypeUniteImageImp::imgMillimetre;
  }
  void LireProps(const TProprietes& AProps) override;
  void EcrireProps(TProprietes& AProps) const override;
  void Assign(const TOptionsCible& AAutre) override;

  String FRepertoire;
  bool FOuvertureDossier = false;
  bool FConfirmationRepertoire = true;
};

class TOptionsRapport {
 public:
  virtual ~TOptionsRapport() = default;
  virtual void LireProps(const TProprietes& AProps);
  virtual void EcrireProps(TProprietes& AProps) const;
  bool EnTetePagePresente() const;

  bool FDebugTrace = false;
  Integer FOrientation = 1;  // 0 portrait, 1 landscape
  String FNomDuJob;
  bool FAvecDate = true, FAvecPage = true, FAvecBase = false, FAvecEtablissement = true;
  String FEnteteGauche;
  bool FAvecPied = true;
  std::vector<String> FPied;
  TMarges FMargesPage{1, 1, 1, 1};
  TMargesHautEtBas FTaillesEnteteEtPied{0, 0.5, 0, 0.5};
  TPoliceImpression FPoliceEntete, FPolicePied;
  TMargeVerticale FMargePiedPage{0, 0.3, 0, 0};
  String FNomBase;
  Integer FNbRepetitionsPourMassicotage = 1;
  TGouttieres FGouttieresMassicotage{1, 1, 0, 0};
  bool FAvecCopyright = true;
};

enum class TypeGestionRenvoisImp : uint8_t {
  impRenvoisAucun,
  impRenvoisSousBloc,
  impRenvoisApresPage,
  impRenvoisCumulesALaFin
};

class TOptionsImprimable {
 public:
  virtual ~TOptionsImprimable() = default;
  virtual void LireProps(const TProprietes& AProps);
  virtual void EcrireProps(TProprietes& AProps) const;
  Integer HauteurLigneStd(Integer ADelta = 0) const;
  Integer HauteurLigneCommentaireStd(Integer ADelta = 0) const;
  Integer MiniMargeTexteEnPixels() const;

  bool FRenvoisSontDelegues = false;
  TRenduTitre FRenduTitre;
  String FTitre = u"Titre non précisé";
  TGouttieres FGouttieresBlocs{1, 1, 0, 0};
  TMarges FMargesTexte{0.04, 0.05, 0.04, 0.05};
  TPoliceImpression FPolice{8, 3};
  bool FEstRenvoisParBloc = false;
  TypeGestionRenvoisImp FGestionRenvois = TypeGestionRenvoisImp::impRenvoisAucun;
  TPoliceImpression FPoliceCommentaire{8, 3};
  TMargeVerticale FMargeCommentaire{0, 0.05, 0, 0};
};

}  // namespace print
