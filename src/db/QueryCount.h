#pragma once
// A windowed list's count taken a slice at a time on the event loop (Query::learnSize() takes it at
// once): a grid counts the list it shows once the first rows are painted, and the window stays
// responsive while the engine walks a list of a million rows. Each turn steps the list's rows,
// without reading their values, for a few milliseconds; the last one hands the count to the list.
// A list closed, opened again or counted at once meanwhile (Ctrl+End) ends the slices.

namespace db {

class Query;

void countInSlices(Query& query);

}  // namespace db
