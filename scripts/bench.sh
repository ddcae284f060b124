#!/usr/bin/env bash
# Builds the benchmarks in Release, runs them and prints the ratios the goals are about.
# Extra arguments go to both benchmark programs (e.g. --benchmark_min_time=2).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/bench"

"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPANELORA_BUILD_BENCH=ON \
    -DPANELORA_BUILD_TESTS=OFF >/dev/null
programs=(template_file_bench render_bench export_bench canvas_bench pane_bench popup_bench gallery_bench
    tool_bench)
cmake --build "$build" -j "$(nproc)" --target "${programs[@]}"

export QT_QPA_PLATFORM=offscreen
results="$build/results"
mkdir -p "$results"
for program in "${programs[@]}"; do
    "$build/bench/$program" --benchmark_out="$results/$program.json" --benchmark_out_format=json \
        --benchmark_repetitions=3 --benchmark_report_aggregates_only=true "$@"
done

files=()
for program in "${programs[@]}"; do
    files+=("$results/$program.json")
done
python3 - "${files[@]}" <<'PY'
import json, sys

times = {}
for path in sys.argv[1:]:
    for run in json.load(open(path))["benchmarks"]:
        if run.get("aggregate_name") == "median":
            times[run["run_name"]] = run["real_time"]

def ratio(label, numerator, denominator, goal):
    value = times[numerator] / times[denominator]
    verdict = "met" if value <= goal else "NOT met"
    print(f"{label:<58} {value:7.3f}x  (goal <= {goal}x, {verdict})")

print()
print("Ratios (median real time):")
ratio("XML reader / pugixml DOM parse, 10,000 items", "XmlReader/10000", "Pugixml/10000", 2)
ratio("open 10,000 layers / XML parse of that file", "ReadTemplate/10000", "XmlReader/10000", 3)
ratio("open 100,000 layers / open 10,000", "ReadTemplate/100000", "ReadTemplate/10000", 12)
ratio("write 100,000 layers / write 10,000", "WriteTemplate/100000", "WriteTemplate/10000", 12)
ratio("DrawCanvas / bare QPainter floor, 1,000 layers", "DrawCanvas/1000", "BarePainterFloor/1000", 1.3)
ratio("drag step / full DrawCanvas, 1,000 layers", "DragStep/1000", "FullDrawCanvasWhileDragging/1000", 0.25)
for layers in (1000, 10000, 30000):
    ratio(f"click on the canvas / full DrawCanvas, {layers:,} layers", f"Click/{layers}",
          f"FullDrawCanvas/{layers}", 1.5)
    ratio(f"drag start / full DrawCanvas, {layers:,} layers", f"DragStart/{layers}",
          f"FullDrawCanvas/{layers}", 1.5)
for layers in (1000, 10000, 30000):
    print(f"{'overlay while dragging, ' + f'{layers:,}' + ' layers':<58} "
          f"{times[f'OverlayWhileDragging/{layers}']:6.2f} ms")
ratio("panelora-tool check, 2,000 templates, 2 / 1 cores", "ToolCheck/2/real_time",
      "ToolCheck/1/real_time", 0.6)
ratio("panelora-tool thumbnail, 2,000 templates, 2 / 1 cores", "ToolThumbnail/2/real_time",
      "ToolThumbnail/1/real_time", 0.6)
ratio("panelora-tool sheet, 200 templates, 2 / 1 cores", "ToolSheet/2/real_time",
      "ToolSheet/1/real_time", 0.6)
for fmt in ("Png", "Jpeg"):
    ratio(f"Export Image 3840 x 2160, 100 layers / draw + encode, {fmt.upper()}",
          f"Export{fmt}/real_time", f"DrawAndEncode{fmt}/real_time", 1.3)
    print(f"{'Export Image 3840 x 2160, 100 layers, ' + fmt.upper():<58} "
          f"{times[f'Export{fmt}/real_time']:6.1f} ms (draw + encode {times[f'DrawAndEncode{fmt}/real_time']:.1f} ms)")
ratio("layer pane paint, 10,000 / 10 layers", "PaintLayerTab/10000", "PaintLayerTab/10", 2)
ratio("layer pane scroll step, 10,000 / 10 layers", "ScrollStep/10000", "ScrollStep/10", 2)
ratio("gallery open, 2,000 / 20 templates", "OpenGallery/2000", "OpenGallery/20", 3)
print(f"{'MakeTemplateThumbnail of 100 layers':<58} {times['MakeTemplateThumbnail/100']:6.2f} ms")
for layers in (1000, 10000, 100000):
    for tab in ("LayerTab", "SequenceTab"):
        name = f"ReorderDrop{tab}/{layers}"
        print(f"{'reorder drop, ' + tab + ', ' + str(layers) + ' layers':<58} {times[name]:8.1f} us")
for kind in range(1, 9):
    print(f"{'open popup kind ' + str(kind):<58} {times[f'OpenPopup/{kind}']:6.2f} ms")
PY
