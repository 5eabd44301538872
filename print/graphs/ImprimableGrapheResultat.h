#pragma once
// The printable that prepares every result graph before the report prints:
// group by group of print targets it sets the calculation period, lists the
// teaching services to show, computes their results into the result tables,
// lets the concrete printable turn them into graphs, and frees the tables.
// It also names each page's document and builds the graph titles.
#include <memory>
#include <stdexcept>

#include "business/people/VlqPeriodeNotation.h"
#include "print/graphs/AffichageService.h"
#include "print/graphs/GrapheResultat.h"
#include "print/graphs/ImprimableGraphe.h"

namespace print::graphs {

// The printable source is not a list of students and classes.
class ESourceImprimableGraphe : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

enum class TypeGenreAjoutService : uint8_t { Eleve, Classe, Professeur };

class TImprimableGrapheResultat : public TImprimableGrapheRepartition {
 public:
  // The report turns to landscape.
  TImprimableGrapheResultat(TRapport& ARapport, std::unique_ptr<TSourcesGraphes> ASourcesGraphes);

  // Raises std::bad_cast when the options are of another kind.
  TOptionsGrapheResultat& OptionsGrapheResultat();

  // Builds the graph list (the result tables freed whatever escapes), then
  // the inherited preparation.
  void InitialiserImpression() override;
  // The name of the document of the page's graph; 1 when the page starts a
  // new document (a page without graph, or one whose target's student or
  // class differs from the previous page's), else 0.
  Integer NouveauDocument(Integer APage, String& ANom) override;
  Integer GetOrientationCourante() override;

  virtual void RemplirListeGraphes();
  virtual void CreerGraphesDeListe(const TListeInfosImpression& AListe, TSourcesGraphes::TListeGraphes& AListeGraphes) = 0;
  virtual void CompleterResultats(const TListeInfosImpression&, const core::TypeTableauIndices&, Integer) {}
  // The first target of graph number AGrapheNumero (from 1).
  virtual TypeInfosImpression GetInfosImpression(Integer AGrapheNumero) = 0;

  // Of the current graph's scale; 0 without graph list (and for a negative range).
  Integer EtendueBareme() const;
  Integer BaremeMaxGraphe() const;
  Integer BaremeMinGraphe() const;
  // The title text for a student, class or teacher number.
  String CalculerTitre(Cardinal ANumero);

  // The print targets of the source; ESourceImprimableGraphe when the
  // source is of another kind.
  const TListeInfosImpression& ListeCibles() const;

  bool FEstNouvelleDonnee = true;

 protected:
  void CalculerResultats(Integer ANumeroGroupe, const TListeInfosImpression& AGroupe);
  void AjouterAffichageService(Cardinal AService, TypeGenreAjoutService AGenre, TXiAffichageService& ATable,
                               bool ARegles, business::people::TEnsembleGenresNotation& AGenres);
  const TGrapheResultat* GrapheResultatCourant() const;
};

}  // namespace print::graphs
