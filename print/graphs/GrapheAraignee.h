#pragma once
// The radar chart of results: one axis per teaching service, the averages
// as points on their axes joined into a polygon, the class averages as a
// second series, the general averages as circles. The web object does all
// the geometry and drawing of one radar on a canvas.
#include <memory>
#include <vector>

#include "print/engine/OptionsImpression.h"
#include "print/graphs/GrapheResultat.h"

namespace print::graphs {

class TOptionsGrapheAraignee : public TOptionsGrapheResultat {
 public:
  bool FAvecMoyClasse = false;
  bool FAvecMoyGeneraleEleve = false;
  bool FAvecMoyGeneraleClasse = false;
  // Kept with the options; the drawing uses fixed colours.
  TColor FCouleurMoyClasse = 255;
  TColor FCouleurMoyGeneraleEleve = 255;
  TColor FCouleurMoyGeneraleClasse = 255;
  bool FClassementMatiereSelonBulletin = false;
};

enum class TypeGenreToile : uint8_t { tgtClasse, tgtEleve };
enum class TypePositionLibelle : uint8_t { tplNoeud, tplRayon };
// Away from the centre, centred on the point, toward the centre.
enum class TypeAlignementPolaire : uint8_t { tapOut, tapOn, tapIn };
enum class TypeNatureLibelle : uint8_t { tnlTxt, tnlNum };

// rayon holds a general average as a grade value; it becomes a radius only
// when drawn. The kind finds a circle whatever was left out before it.
enum class TypeGenreCercle : uint8_t { Classe, Eleve };
struct TypeCercle {
  double rayon = 0;
  TColor couleur = 0;
  TypeGenreCercle genre = TypeGenreCercle::Classe;
};
using TypeCercles = std::vector<TypeCercle>;
// Null when no circle of that kind was recorded.
const TypeCercle* ChercherCercle(const TypeCercles& ACercles, TypeGenreCercle AGenre);

// radial in device pixels; azimut in radians, counter-clockwise from the
// positive x axis, y pointing up on the page.
struct TypeCoordPolaire {
  double radial = 0;
  double azimut = 0;
};

struct TypeNoeudToile {
  TypeCoordPolaire cPolaire;
  String libelle;
  TColor couleurSurface = 0;
  TColor couleurCirconf = 0;
};
using TypeNoeudsToile = std::vector<TypeNoeudToile>;

class TGrapheAraignee : public TGrapheResultat {
 public:
  TGrapheAraignee(const TListeInfosImpression& AListeRessources, TypeGenreToile AGenreToile);
  // Only a value within the graph's scale is recorded.
  void AjouterMoyenneGenerale(TColor ACouleur, double AValeur, TypeGenreCercle AGenre);
  const TypeCercle& GetCercle(size_t AIndex) const { return FMoyennesGenerales.at(AIndex); }
  const TypeCercles& MoyennesGenerales() const { return FMoyennesGenerales; }

  TListeInfosImpression FListeRessources;
  TypeGenreToile FGenreToile;
  TypeCercles FMoyennesGenerales;  // class first, then student
};

// One radar's geometry on a canvas, for one drawing. Series are numbered
// from 1; an operation given 0 or a number past the last series does
// nothing.
class TToileAraignee {
 public:
  struct TypeBaremeAraignee {
    Integer max = 0;
    Integer min = 0;
  };

  // The scale runs from 0 to the whole part of the current base's service
  // grading scale.
  TToileAraignee(TCanvas& ACanvas, double ARayonToile, TPoint AOrigine, const TOptionsGrapheAraignee& AOptions);

  Integer NombreSeries() const { return static_cast<Integer>(FSeriesNoeuds.size()); }
  void AjouterNoeud(const String& ALibelle, TColor ACouleurSurface, double ARayon, double AAngle,
                    TColor ACouleurCirconf, bool AEstNouvelleSerie);
  void TracerRayonsSerieNumero(Integer ANumeroSerie, bool AEstRayonToile);
  void TracerPointsSerieNumero(Integer ANumeroSerie, double ARayonPoint);
  void TracerRayonsEtPointsSerieNumero(Integer ANumeroSerie, bool AEstRayonToile, double ARayonPoint);
  // The nodes joined in order, the last back to the first.
  void RelierPointsSerieNumero(Integer ANumeroSerie, TColor ACouleurTrait);
  void EcrireLibellesSerieNumero(Integer ANumeroSerie, TSize ATailleTxt, TypeNatureLibelle ALibNature,
                                 TypePositionLibelle ALibPosition, double ARayonNonImp,
                                 TypeAlignementPolaire AAlignVertical, TypeAlignementPolaire AAlignHorizontal);
  // Outline only; nothing for a radius below 1 or past the web's.
  void TracerCercleConcentriqueDeRayon(TColor ACouleurTrait, platform::TPenStyle AStyleTrait, double ARayon);
  void DessinerDisqueDeRayon(TColor ACouleurDisque, double ARayon);
  void DessinerGraduationsBareme();
  // The legend lines, bottom to top, in the lower left corner of the page
  // area, outside an ellipse round the web.
  void EcrireLegende(const TRect& ARectPage, TSize ATailleLibRayon, const TypeCercles& ACerclesImprimes);
  // Bottom to top: the general averages, the class average, the resource, the heading.
  std::vector<String> ListeLibellesLegende() const;

  const std::vector<TypeNoeudsToile>& SeriesNoeuds() const { return FSeriesNoeuds; }
  const TypeBaremeAraignee& Bareme() const { return FBareme; }
  void SetBareme(Integer AMax, Integer AMin) { FBareme = {AMax, AMin}; }
  bool AvecGraduationBareme() const { return FAvecGraduationBareme; }

  std::vector<String> FListeStrRessources;

 private:
  bool SerieValide(Integer ANumeroSerie) const { return ANumeroSerie >= 1 && ANumeroSerie <= NombreSeries(); }
  TPoint PointDuNoeud(const TypeNoeudToile& ANoeud, double ARayon) const;
  Integer PixelsDePoints(Integer APoints) const;

  TCanvas& FCanvas;
  const TOptionsGrapheAraignee& FOptions;
  std::vector<TypeNoeudsToile> FSeriesNoeuds;
  TPoint FOrigine;
  double FRayonToile;
  TypeBaremeAraignee FBareme;
  bool FAvecGraduationBareme = false;
};

// A value written "%4.2f" with the program's decimal separator.
String FormaterValeurToile(double AValeur);

}  // namespace print::graphs
