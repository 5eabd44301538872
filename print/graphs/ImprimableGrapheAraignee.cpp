#include "print/graphs/ImprimableGrapheAraignee.h"

#include <cmath>
#include <numbers>

#include "business/assessment/ContextePeriodeNotation.h"
#include "business/assessment/ParcoursVlq.h"
#include "business/assessment/VlqCalcul.h"
#include "business/people/CadreObjetsVlq.h"
#include "business/people/VlqClasse.h"
#include "business/people/VlqEleve.h"
#include "business/people/VlqMoyenne2.h"
#include "business/people/VlqRelationClasseEleve.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Service.h"
#include "print/engine/ConvertisseurUnitesImp.h"
#include "print/graphs/ResultatsImpression.h"

namespace print::graphs {

namespace {

namespace as = business::assessment;
namespace pe = business::people;
using as::TContextePeriodeNotation;
using model::queries::TBaseXiVlq;

constexpr TypeNote kUn = as::ConstruireNote(1, 0);
constexpr TColor kRouge = 255;
constexpr Cardinal kOrdreServiceAbsent = 99;

int Comparer(Cardinal a, Cardinal b) { return a < b ? -1 : a > b ? 1 : 0; }

void AjouterNoteUnitaire(TypeNote ANote, as::TypeTableauDeNotes& ATable) {
  as::AjouterNote(ANote, kUn, false, false, false, as::TCalculMoyenne::GetBaremeNotation(), false, ATable);
}

TypeNote MoyenneDe(const as::TypeTableauDeNotes& ATable) {
  return as::CalculerMoyenne(ATable, false, kUn, kUn, as::TypeArrondi::PasDArrondi);
}

as::TypeTableauDeNotes TableVide() {
  as::TypeTableauDeNotes t;
  as::InitialiserTableauDeNotes(t);
  return t;
}

}  // namespace

core::TypeTableauIndices IndicesDeLaClasseCourante() {
  core::TypeTableauIndices t;
  core::InitialiserTableauIndices(t);
  TBaseXiVlq* b = pe::BaseXiVlqCouranteOuNul();
  if (!b) return t;
  const auto& periode = TContextePeriodeNotation::Courant().PeriodeNotationCalculCourante;
  as::ParcourirElevesDeLaClasseEntreLesDates(
      [&] {
        core::AjouterIndiceTableauNonTrie(t, b->XiEleve()->NumArticleCourant);
        return false;
      },
      true, periode.DateDebutNotation, periode.DateFinNotation);
  return t;
}

TypeNote MoyenneGeneraleDeLaClasse(Cardinal AClasse) {
  return pe::CalculerMoyennesGeneralesClasse(AClasse, 0, 0, false).Moyennes.Nette;
}

TypeNote MoyenneGeneraleDeLEleveDansLaClasse(Cardinal AEleve, Cardinal AClasse) {
  TBaseXiVlq* b = pe::BaseXiVlqCouranteOuNul();
  if (!b) return as::NoteVide;
  as::TSauvegardeCurseur<model::assessment::TypeEleve> garde(b->XiEleve());
  if (!b->XiEleve()->AccederParNumero(AEleve)) return as::NoteVide;
  return pe::CalculerMoyenneGeneraleEleve(0, AClasse).Nette;
}

std::unique_ptr<TImprimableGrapheAraignee::TXiInfoGraphe> TImprimableGrapheAraignee::TXiInfoGraphe::CreerTableIndexee() {
  auto t = std::make_unique<TXiInfoGraphe>();
  t->FIndexParOrdre = t->CreerIndex(false, 1, [](const TypeInfoGraphe& a, const TypeInfoGraphe& b, int) {
    if (const int c = Comparer(a.OrdreRegroupement, b.OrdreRegroupement)) return c;
    return Comparer(a.OrdreDansRegroupement, b.OrdreDansRegroupement);
  });
  return t;
}

TImprimableGrapheAraignee::TImprimableGrapheAraignee(TRapport& ARapport,
                                                     std::unique_ptr<TSourcesGraphes> ASourcesGraphes)
    : TImprimableGrapheResultat(ARapport, std::move(ASourcesGraphes)) {
  SetOptions(CreerOptionsGraphe());
}

TOptionsGrapheAraignee& TImprimableGrapheAraignee::OptionsAraignee() {
  return dynamic_cast<TOptionsGrapheAraignee&>(Options());
}

std::unique_ptr<TOptionsImprimableGraphe> TImprimableGrapheAraignee::CreerOptionsGraphe() {
  return std::make_unique<TOptionsGrapheAraignee>();
}

TypeInfosImpression TImprimableGrapheAraignee::GetInfosImpression(Integer AGrapheNumero) {
  const auto* liste = FSourcesGraphes->ListeGraphes();
  if (!liste || AGrapheNumero < 1 || static_cast<size_t>(AGrapheNumero) > liste->size()) return {};
  const auto* g = dynamic_cast<const TGrapheAraignee*>((*liste)[AGrapheNumero - 1].get());
  if (!g || g->FListeRessources.Count() == 0) return {};
  return g->FListeRessources[0];
}

void TImprimableGrapheAraignee::CompleterResultats(const TListeInfosImpression& AListe,
                                                   const core::TypeTableauIndices& AEleves, Integer) {
  const TOptionsGrapheAraignee& o = OptionsAraignee();
  if (!o.FAvecMoyGeneraleClasse && !o.FAvecMoyGeneraleEleve) return;
  TBaseXiVlq* b = pe::BaseXiVlqCouranteOuNul();
  if (!b) return;
  as::TypeTableauDeNotes classes = TableVide(), eleves = TableVide();
  auto* tClasses = b->XiClasse();
  as::TSauvegardeCurseur<model::assessment::TypeClasse> gardeClasse(tClasses);
  if (AEleves.NombreElements == 0) {
    if (o.FAvecMoyGeneraleClasse) {
      as::TypeTableauDeNotes t = TableVide();
      for (const TypeInfosImpression& cible : AListe) {
        if (!tClasses->AccederParNumero(cible.FNumeroClasse)) continue;
        (void)IndicesDeLaClasseCourante();
        AjouterNoteUnitaire(MoyenneGeneraleDeLaClasse(cible.FNumeroClasse), t);
      }
      AjouterNoteUnitaire(MoyenneDe(t), classes);
    }
  } else {
    const auto& periode = TContextePeriodeNotation::Courant().PeriodeNotationCalculCourante;
    for (Cardinal i = 0; i < AEleves.NombreElements; ++i) {
      const Cardinal eleve = AEleves.Table[i];
      if (!b->XiEleve()->Lire(eleve)) continue;
      as::TypeTableauDeNotes parClasse = TableVide(), parEleve = TableVide();
      const auto liste = pe::TRelationClasseEleve::ListeDesClassesDeLEleveNumeroSansDoublon(
          eleve, periode.DateDebutNotation, periode.DateFinNotation);
      for (Cardinal classe : liste) {
        if (!tClasses->AccederParNumero(classe)) continue;
        (void)IndicesDeLaClasseCourante();
        if (o.FAvecMoyGeneraleClasse) AjouterNoteUnitaire(MoyenneGeneraleDeLaClasse(classe), parClasse);
        if (o.FAvecMoyGeneraleEleve) AjouterNoteUnitaire(MoyenneGeneraleDeLEleveDansLaClasse(eleve, classe), parEleve);
      }
      AjouterNoteUnitaire(MoyenneDe(parEleve), eleves);
      AjouterNoteUnitaire(MoyenneDe(parClasse), classes);
    }
  }
  const auto* table = ContexteResultatsImpression().TableResultatsClasses.get();
  if (!table || !table->Index2->FromStart().Next()) return;
  if (o.FAvecMoyGeneraleClasse && classes.NombreTotalNotes > 0) FNoteMoyGenClasse = classes.GetNote(1);
  if (o.FAvecMoyGeneraleEleve && eleves.NombreTotalNotes > 0) FNoteMoyGenEleve = eleves.GetNote(1);
}

void TImprimableGrapheAraignee::CreerGraphesDeListe(const TListeInfosImpression& AListe,
                                                    TSourcesGraphes::TListeGraphes& AListeGraphes) {
  const TOptionsGrapheAraignee& o = OptionsAraignee();
  auto* table = ContexteResultatsImpression().TableResultatsClasses.get();
  if (o.FGenreDonneesImp == TypeImpGrapheGenreDonnees::grapheProfesseur ||
      o.FGrapheImp != TypeImpGrapheResultat::impAraignee || o.FEstGrapheComparaison || !table || AListe.Count() == 0)
    return;
  auto premiere = table->Index2->FromStart();
  TypeResultatClasse r;
  if (!premiere.NextArticle(r) || !r.InfosPointeur.EstSelectionne || r.InfosPointeur.MoyenneNulle) return;
  FEstNouvelleDonnee = true;
  const bool eleve = o.FGenreDonneesImp == TypeImpGrapheGenreDonnees::grapheEleve;
  auto g = std::make_unique<TGrapheAraignee>(AListe, eleve ? TypeGenreToile::tgtEleve : TypeGenreToile::tgtClasse);
  g->FTitre = CalculerTitre(eleve ? AListe[0].FNumeroEleve : AListe[0].FNumeroClasse);
  if (o.FAvecMoyGeneraleClasse)
    g->AjouterMoyenneGenerale(kRouge, as::NoteEnReel(FNoteMoyGenClasse), TypeGenreCercle::Classe);
  if (o.FAvecMoyGeneraleEleve)
    g->AjouterMoyenneGenerale(kRouge, as::NoteEnReel(FNoteMoyGenEleve), TypeGenreCercle::Eleve);
  TBaseXiVlq* b = pe::BaseXiVlqCouranteOuNul();
  const Integer nombreSeries = o.FAvecMoyClasse ? 2 : 1;
  for (Integer serie = 0; serie < nombreSeries; ++serie) {
    const bool principale = serie == 0;
    std::unique_ptr<TXiInfoGraphe> ordre;
    if (o.FClassementMatiereSelonBulletin) ordre = TXiInfoGraphe::CreerTableIndexee();
    const Integer numeroSerie = g->AjouterSerie(u"");
    auto parcours = table->Index2->FromStart();
    while (parcours.NextArticle(r)) {
      if (!r.InfosPointeur.EstSelectionne || r.InfosPointeur.MoyenneNulle) break;
      for (const TypeInfosRessource& ressource : r.InfosRessources)
        for (const TypeInfosMatiere& matiere : ressource.InfosMatieres)
          for (size_t k = 0; k < matiere.InfosServicesClasses.size(); ++k) {
            const TypeInfosServiceClasse& service = matiere.InfosServicesClasses[k];
            if (!service.InfosEleves.empty() && !EstNoteResultat(service.InfosEleves[0].MoyenneEleve)) continue;
            TypeInfoGraphe ligne;
            ligne.Libelle = matiere.NomMatiere;
            ligne.Etendue = static_cast<Integer>(k);
            const bool noteEleve = principale && eleve && !service.InfosEleves.empty();
            ligne.Frequence = as::NoteEnReel(noteEleve ? service.InfosEleves[0].MoyenneEleve
                                                       : service.InfosMoyenne.MoyenneService);
            ligne.Color = principale ? static_cast<TColor>(r.InfosMetaMatiere.CouleurMMatiere) : kRouge;
            if (!ordre) {
              TypeClasseRepartition c;
              RemplirClasseRepartition(c, ligne.Libelle, ligne.Etendue, ligne.Frequence, ligne.Color);
              g->AjouterClasseDansSerieNumero(numeroSerie, c);
              continue;
            }
            const auto* s = b ? b->XiService()->Lire(service.NumeroService) : nullptr;
            ligne.OrdreRegroupement = s ? s->OrdreRegroupement : kOrdreServiceAbsent;
            ligne.OrdreDansRegroupement = s ? s->OrdreDansRegroupement : kOrdreServiceAbsent;
            (void)ordre->CreerArticle(ligne);
          }
    }
    if (ordre) {
      auto rangs = ordre->FIndexParOrdre->FromStart();
      TypeInfoGraphe ligne;
      while (rangs.NextArticle(ligne)) {
        TypeClasseRepartition c;
        RemplirClasseRepartition(c, ligne.Libelle, ligne.Etendue, ligne.Frequence, ligne.Color);
        g->AjouterClasseDansSerieNumero(numeroSerie, c);
      }
    }
  }
  AListeGraphes.push_back(std::move(g));
  FEstNouvelleDonnee = false;
}

void TImprimableGrapheAraignee::DessinerGraphe(TBlocImpression& ABloc) {
  const auto* g = dynamic_cast<const TGrapheAraignee*>(FSourcesGraphes->GetObjetGrapheCourant());
  if (!g || g->NombreSeries() == 0 || g->NombreClasses() == 0 || !ABloc.FCanvas) return;
  TCanvas& c = *ABloc.FCanvas;
  const TOptionsGrapheAraignee& o = OptionsAraignee();
  const bool trace = FRapport->Options().FDebugTrace;
  // One free line over the block's whole free height.
  const TRect zone{ABloc.FRect.Left, ABloc.PremierPixelYLibre(), ABloc.FRect.Right,
                   ABloc.PremierPixelYLibre() + ABloc.HauteurLibre()};
  if (trace) TTraceDebug::TraceZone(c, zone, platform::clRed, u"radar");
  const Integer h = Options().HauteurLigneStd();
  const auto& conv = ConvertisseurCourant();
  const Integer lw = conv.CentimetresEnPixelsX(conv.PixelsEnMillimetresX(zone.Width()) * 0.18 / 100);
  const TSize boiteLibelle{lw, h};
  TRect aire = zone;
  aire.Left += lw / 6 + lw;
  aire.Right -= lw / 6 + lw;
  aire.Top += (3 * h) / 2;
  aire.Bottom -= (3 * h) / 2;
  if (trace) TTraceDebug::TraceZone(c, aire, platform::clLime, u"toile");
  const TPoint centre{aire.Left + (aire.Right - aire.Left) / 2, aire.Top + (aire.Bottom - aire.Top) / 2};
  const Integer R = std::max(0, std::min((aire.Right - aire.Left) / 2, (aire.Bottom - aire.Top) / 2));
  TFontSauvegarde gardePolice(c.Font);
  TToileAraignee toile(c, R, centre, o);
  for (const TypeInfosImpression& cible : g->FListeRessources)
    toile.FListeStrRessources.push_back(g->FGenreToile == TypeGenreToile::tgtEleve
                                            ? business::people::StrEleveNumero(cible.FNumeroEleve)
                                            : business::people::StrClasseNumero(cible.FNumeroClasse));
  AffecterPoliceGraphe(ABloc);
  const Integer w = EtendueBareme();
  // A base without scale has no radius to give a value: nothing is drawn.
  if (w <= 0) return;
  for (const auto& serie : *g->ListeSeries()) {
    const size_t n = serie->FTabClasses.size();
    for (size_t i = 0; i < n; ++i) {
      const TypeClasseRepartition& item = serie->FTabClasses[i];
      const double angle = std::numbers::pi / 2 - static_cast<double>(i) * 2 * std::numbers::pi / static_cast<double>(n);
      toile.AjouterNoeud(item.libelle, item.couleur, R * item.frequence / w, angle, item.couleur, i == 0);
    }
  }
  toile.DessinerDisqueDeRayon(0xE2E2E2, R);
  toile.DessinerDisqueDeRayon(platform::clBtnFace, R / 2);
  if (o.FAvecBareme) toile.DessinerGraduationsBareme();
  const TypeCercles& cercles = g->MoyennesGenerales();
  if (o.FAvecMoyGeneraleClasse)
    if (const TypeCercle* k = ChercherCercle(cercles, TypeGenreCercle::Classe))
      toile.TracerCercleConcentriqueDeRayon(k->couleur, platform::TPenStyle::psDash, k->rayon * R / w);
  if (o.FAvecMoyGeneraleEleve && g->FGenreToile == TypeGenreToile::tgtEleve)
    if (const TypeCercle* k = ChercherCercle(cercles, TypeGenreCercle::Eleve))
      toile.TracerCercleConcentriqueDeRayon(k->couleur, platform::TPenStyle::psDot, k->rayon * R / w);
  const Integer series = toile.NombreSeries();
  for (Integer s = series; s >= 1; --s) toile.RelierPointsSerieNumero(s, s >= 2 ? kRouge : platform::clBlack);
  auto rayonPoint = [&](Integer s) { return static_cast<double>(R) / w / (s == 1 ? 4 : 8); };
  for (Integer s = series; s >= 1; --s) toile.TracerRayonsEtPointsSerieNumero(s, s == 1, rayonPoint(s));
  for (Integer s = series; s >= 1; --s) {
    if (s == 1) {
      toile.EcrireLibellesSerieNumero(1, boiteLibelle, TypeNatureLibelle::tnlTxt, TypePositionLibelle::tplRayon, 0,
                                      TypeAlignementPolaire::tapOut, TypeAlignementPolaire::tapOut);
      toile.EcrireLibellesSerieNumero(1, boiteLibelle, TypeNatureLibelle::tnlNum, TypePositionLibelle::tplNoeud,
                                      rayonPoint(1), TypeAlignementPolaire::tapOut, TypeAlignementPolaire::tapOn);
    } else {
      toile.EcrireLibellesSerieNumero(s, boiteLibelle, TypeNatureLibelle::tnlNum, TypePositionLibelle::tplNoeud,
                                      rayonPoint(s), TypeAlignementPolaire::tapIn, TypeAlignementPolaire::tapOn);
    }
  }
  const TPoliceImpression& police = o.FPolice;
  c.Font.Style = 0;
  c.Font.Height = -conv.PicasEnPixelsY(std::max(std::max(police.FTailleMin - 1, 1), police.FTailleSouhaitee - 1));
  toile.EcrireLegende(zone, boiteLibelle, cercles);
}

}  // namespace print::graphs
